# Run by cpack after the zip is made, with the staged folder still in place:
# writes the zip anew with its members in a fixed order, then the Windows
# Installer package (MSI) beside it, made with wixl from the same files.
# Also run alone, as cmake -DTREE=folder -DVERSION=x.y.z -DOUTPUT=file.msi
# -DWIXL=wixl -DPYTHON=python3 -DICON=vantrel.ico -DEPOCH=seconds
# -P installer.cmake, to make an installer of another version from the same
# files (an upgrade is tried with one).
#
# The installer installs for the user who runs it, without administrator
# rights: the program's folder under LocalAppData\Programs\Vantrel and a
# Start-menu entry; Windows Installer keeps the uninstall entry and removes
# all of it again. Its codes are name-based UUIDs, so two builds of one
# commit give the same bytes: the upgrade code is the same for ever, the
# product code is new with each version, the package code with each content.

# The upgrade code, which every version shares, and the namespace of the
# codes made from names. Never change them: Windows finds an installed
# version to replace by the upgrade code.
set(upgrade_code "4C833785-E5DA-42E1-879E-C425E914C325")
set(code_namespace "14dcffb6-457e-4a2f-8353-b5630695f191")

if(DEFINED CPACK_PACKAGE_FILES)
    # Inside cpack: the staged folder and the zip just made.
    set(TREE ${CPACK_TEMPORARY_DIRECTORY})
    set(VERSION ${CPACK_VANTREL_VERSION})
    set(WIXL ${CPACK_VANTREL_WIXL})
    set(ICON ${CPACK_VANTREL_ICON})
    set(PYTHON ${CPACK_VANTREL_PYTHON})
    set(EPOCH $ENV{SOURCE_DATE_EPOCH})
    get_filename_component(top ${TREE} NAME)
    set(OUTPUT ${CPACK_PACKAGE_DIRECTORY}/${top}.msi)
    # The zip anew, its members sorted by path (CPack takes them in the
    # order the file system lists them), with the times release_times.cmake
    # gave them.
    file(GLOB_RECURSE members RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} "${TREE}/*")
    list(SORT members)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${CPACK_PACKAGE_FILES} --format=zip -- ${members}
                    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endif()
foreach(variable TREE VERSION OUTPUT WIXL PYTHON ICON EPOCH)
    if("${${variable}}" STREQUAL "")
        message(FATAL_ERROR "installer.cmake needs ${variable}")
    endif()
endforeach()

function(name_code out name)
    string(UUID code NAMESPACE ${code_namespace} NAME "${name}" TYPE SHA1 UPPER)
    set(${out} ${code} PARENT_SCOPE)
endfunction()

# Identifiers of the installer's tables, made from paths: letters, digits
# and dots only.
function(path_id out prefix path)
    string(MD5 hash "${path}")
    set(${out} ${prefix}${hash} PARENT_SCOPE)
endfunction()

# One folder's entries of the Directory tree and its files' components, and
# those of the folders within it, in the order of their names.
function(folder_entries out folder indent)
    set(text "")
    file(GLOB entries RELATIVE ${TREE} "${TREE}/${folder}*")
    list(SORT entries)
    foreach(entry ${entries})
        get_filename_component(name ${entry} NAME)
        if(IS_DIRECTORY ${TREE}/${entry})
            path_id(id d. ${entry})
            folder_entries(inner "${entry}/" "${indent}  ")
            string(APPEND text "${indent}<Directory Id=\"${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
        else()
            path_id(id f. ${entry})
            name_code(guid "file ${entry}")
            string(APPEND text "${indent}<Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                               "${indent}  <File Id=\"${id}\" Name=\"${name}\" Source=\"${entry}\" KeyPath=\"yes\"/>\n"
                               "${indent}</Component>\n")
            set_property(GLOBAL APPEND PROPERTY vantrel_components ${id})
        endif()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set_property(GLOBAL PROPERTY vantrel_components)
folder_entries(program_folder "" "            ")
get_property(components GLOBAL PROPERTY vantrel_components)
set(component_refs "")
foreach(id ${components})
    string(APPEND component_refs "      <ComponentRef Id=\"${id}\"/>\n")
endforeach()

name_code(product_code "product ${VERSION}")
# The package code names the content: the version and every file's bytes.
set(content "${VERSION}")
file(GLOB_RECURSE files RELATIVE ${TREE} "${TREE}/*")
list(SORT files)
foreach(file ${files})
    file(SHA256 ${TREE}/${file} hash)
    string(APPEND content " ${file} ${hash}")
endforeach()
name_code(package_code "package ${content}")
name_code(shortcut_code "Start-menu entry")
name_code(programs_code "Programs folder")

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
# wixl takes the files' paths relative to the folder it runs in.
file(RELATIVE_PATH icon_source ${TREE} ${ICON})
set(source ${output_dir}/vantrel.wxs)
file(WRITE ${source} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"${product_code}\" UpgradeCode=\"${upgrade_code}\" Name=\"Vantrel\" Version=\"${VERSION}\"
           Manufacturer=\"Vantrel developers\" Language=\"1033\" Codepage=\"1252\">
    <Package Id=\"${package_code}\" Description=\"Vantrel ${VERSION}\" Manufacturer=\"Vantrel developers\"
             InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perUser\" SummaryCodepage=\"1252\"/>
    <Media Id=\"1\" Cabinet=\"vantrel.cab\" EmbedCab=\"yes\"/>
    <MajorUpgrade DowngradeErrorMessage=\"A newer version of Vantrel is installed already.\"/>
    <Icon Id=\"vantrel.ico\" SourceFile=\"${icon_source}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"vantrel.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"LocalAppDataFolder\">
        <Directory Id=\"d.programs\" Name=\"Programs\">
          <!-- The user's Programs folder, made where it was missing, goes
               again when nothing else is in it. -->
          <Component Id=\"c.programs\" Guid=\"${programs_code}\" Win64=\"yes\">
            <RemoveFolder Id=\"r.programs\" On=\"uninstall\"/>
          </Component>
          <Directory Id=\"INSTALLDIR\" Name=\"Vantrel\">
${program_folder}          </Directory>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"c.shortcut\" Guid=\"${shortcut_code}\" Win64=\"yes\">
          <Shortcut Id=\"s.vantrel\" Name=\"Vantrel\" Description=\"Exact length converter for PCB layout\"
                    Target=\"[INSTALLDIR]vantrel.exe\" WorkingDirectory=\"INSTALLDIR\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"f.vantrel\" Title=\"Vantrel\" Level=\"1\">
${component_refs}      <ComponentRef Id=\"c.shortcut\"/>
      <ComponentRef Id=\"c.programs\"/>
    </Feature>
  </Product>
</Wix>
")
execute_process(COMMAND ${WIXL} --arch x64 -o ${OUTPUT} ${source} WORKING_DIRECTORY ${TREE} COMMAND_ERROR_IS_FATAL ANY)
# wixl 0.101 writes a random package code and the time of the build into
# the summary information: the code made from the content and the release
# time take their places.
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../../tools/fix_msi_summary.py
                        ${OUTPUT} ${package_code} ${EPOCH} ${upgrade_code}
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "the installer: ${OUTPUT}")
