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
# all of it again. Opened by hand, it shows its progress and how it ended
# (installer_dialogs.py); run without a user interface, nothing. Its codes are name-based UUIDs, so two builds of one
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
    # gave them. A zip member's own time has no zone and is written as the
    # builder's local time: in UTC, the zip is the same bytes in every zone
    # (its extended times are UTC anyway).
    file(GLOB_RECURSE members RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} "${TREE}/*")
    list(SORT members)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND} -E tar cf ${CPACK_PACKAGE_FILES} --format=zip -- ${members}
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

# A component in the folder dir_id holding the elements inner. A program
# installed for one user cannot have a file in that user's profile as a
# component's key path: each component's is a value under the user's key
# Software\Vantrel, named value, which the installer writes and removes.
function(component out dir_id value inner indent)
    name_code(guid "component ${value}")
    string(APPEND text "${indent}<Component Id=\"c.${dir_id}\" Guid=\"${guid}\" Win64=\"yes\">\n" "${inner}"
                       "${indent}  <RegistryValue Root=\"HKCU\" Key=\"Software\\Vantrel\" Name=\"${value}\" Type=\"integer\""
                       " Value=\"1\" KeyPath=\"yes\"/>\n"
                       "${indent}</Component>\n")
    set_property(GLOBAL APPEND PROPERTY vantrel_components c.${dir_id})
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One folder's component (its files, and the folder's removal on uninstall,
# as every folder made in a user's profile must be named for removal), then
# the Directory entries of the folders within it, in the order of their
# names. Notes "id=path" of every file.
function(folder_entries out folder dir_id indent)
    set(files "")
    set(folders "")
    file(GLOB entries RELATIVE ${TREE} "${TREE}/${folder}*")
    list(SORT entries)
    foreach(entry ${entries})
        get_filename_component(name ${entry} NAME)
        if(IS_DIRECTORY ${TREE}/${entry})
            path_id(id d. ${entry})
            folder_entries(inner "${entry}/" ${id} "${indent}  ")
            string(APPEND folders "${indent}<Directory Id=\"${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
        else()
            path_id(id f. ${entry})
            string(APPEND files "${indent}  <File Id=\"${id}\" Name=\"${name}\" Source=\"${entry}\"/>\n")
            set_property(GLOBAL APPEND PROPERTY vantrel_files "${id}=${entry}")
        endif()
    endforeach()
    string(REGEX REPLACE "/$" "" value "program folder/${folder}")
    string(REPLACE "/" "\\" value "${value}")
    component(text ${dir_id} "${value}" "${files}${indent}  <RemoveFolder Id=\"r.${dir_id}\" On=\"uninstall\"/>\n" "${indent}")
    set(${out} "${text}${folders}" PARENT_SCOPE)
endfunction()

set_property(GLOBAL PROPERTY vantrel_components)
set_property(GLOBAL PROPERTY vantrel_files)
folder_entries(program_folder "" INSTALLDIR "            ")
# The user's Programs folder, made where it was missing, goes again when
# nothing else is in it.
component(programs_folder d.programs "Programs folder" "          <RemoveFolder Id=\"r.programs\" On=\"uninstall\"/>\n"
          "          ")
component(shortcut ProgramMenuFolder "Start-menu entry"
          "          <Shortcut Id=\"s.vantrel\" Name=\"Vantrel\" Description=\"Exact length converter for PCB layout\"
                    Target=\"[INSTALLDIR]vantrel.exe\" WorkingDirectory=\"INSTALLDIR\"/>\n" "        ")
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
    <!-- The uninstall entry names the program's folder, once it is known. -->
    <CustomAction Id=\"a.location\" Property=\"ARPINSTALLLOCATION\" Value=\"[INSTALLDIR]\" Impersonate=\"yes\"/>
    <InstallExecuteSequence>
      <Custom Action=\"a.location\" After=\"CostFinalize\"/>
    </InstallExecuteSequence>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"LocalAppDataFolder\">
        <Directory Id=\"d.programs\" Name=\"Programs\">
${programs_folder}          <Directory Id=\"INSTALLDIR\" Name=\"Vantrel\">
${program_folder}          </Directory>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
${shortcut}      </Directory>
    </Directory>
    <Feature Id=\"f.vantrel\" Title=\"Vantrel\" Level=\"1\">
${component_refs}    </Feature>
  </Product>
</Wix>
")
execute_process(COMMAND ${WIXL} --arch x64 -o ${OUTPUT} ${source} WORKING_DIRECTORY ${TREE} COMMAND_ERROR_IS_FATAL ANY)
# wixl 0.101 leaves the files' versions out of the File table, and writes
# no dialogs.
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../../tools/windows/msi_file_versions.py ${OUTPUT} ${TREE}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/installer_dialogs.py ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
# It also writes a random package code and the time of the build into
# the summary information: the code made from the content and the release
# time take their places.
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../../tools/fix_msi_summary.py
                        ${OUTPUT} ${package_code} ${EPOCH} ${upgrade_code}
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "the installer: ${OUTPUT}")
