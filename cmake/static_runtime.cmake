# On Windows the core's own programs (the probe and the tests) carry the C++
# runtime, so that each runs as one file; the window program shares the
# runtime DLLs that Qt's DLLs load anyway. Included by the folders of those
# programs: it applies to the targets made there afterwards.
if(MINGW)
    add_link_options(-static)
endif()
