# The platform the program is built for, chosen once, here. A platform is a
# name and the files that differ on it: the program's (ui/platform: options,
# key repeat, a failed start, the dialog frame, density changes, control
# metrics, how a screen reader is told a text), the probe's byte streams
# (tools/probe), the UI tests' way of
# changing a screen's density (tests/ui), what the program and its tests link
# besides Qt, and the folder of its package. A new platform adds one branch
# below with those files, and nothing anywhere else asks which platform it is.
if(WIN32)
    set(vantrel_default_platform windows)
else()
    set(vantrel_default_platform posix)
endif()
set(VANTREL_PLATFORM ${vantrel_default_platform} CACHE STRING
    "The platform's files to build: windows, or posix (Linux and other Unix systems with X11, Wayland or Qt's offscreen platform)")
set_property(CACHE VANTREL_PLATFORM PROPERTY STRINGS windows posix)

set(vantrel_ui_platform ${PROJECT_SOURCE_DIR}/ui/platform)
if(VANTREL_PLATFORM STREQUAL "windows")
    set(VANTREL_PLATFORM_UI_SOURCES
        ${vantrel_ui_platform}/platform_options_windows.cpp
        ${vantrel_ui_platform}/key_repeat_windows.cpp
        ${vantrel_ui_platform}/startup_failure_windows.cpp
        ${vantrel_ui_platform}/dialog_frame_windows.cpp
        ${vantrel_ui_platform}/window_density_windows.cpp
        ${vantrel_ui_platform}/control_metrics_windows.cpp)
    # How a screen reader is told a text before Qt 6.8, whose announcement
    # event serves every platform (ui/CMakeLists.txt).
    set(VANTREL_PLATFORM_UI_ANNOUNCEMENT ${vantrel_ui_platform}/announcement_windows.cpp)
    set(VANTREL_PLATFORM_UI_LIBRARIES)
    # The icon, version resource, manifest and console settings of the
    # program's executable.
    set(VANTREL_PLATFORM_PROGRAM ${PROJECT_SOURCE_DIR}/resources/windows/windows_program.cmake)
    set(VANTREL_PLATFORM_PROBE_SOURCES ${PROJECT_SOURCE_DIR}/tools/probe/binary_streams_windows.cpp)
    # The density changes as on Windows, by WM_DPICHANGED.
    set(VANTREL_PLATFORM_UI_TEST_SOURCES ${PROJECT_SOURCE_DIR}/tests/ui/density_change_windows.cpp)
    set(VANTREL_PLATFORM_UI_TEST_LIBRARIES)
    set(VANTREL_PLATFORM_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
    if(VANTREL_BUILD_UI AND NOT IS_DIRECTORY "${VANTREL_WINDOWS_QT}")
        message(FATAL_ERROR "No Qt for Windows in ${VANTREL_WINDOWS_QT}: tools/install-deps windows builds it "
                            "(or configure with -DVANTREL_BUILD_UI=OFF for the core, its tests and the probe alone)")
    endif()
elseif(VANTREL_PLATFORM STREQUAL "posix")
    set(VANTREL_PLATFORM_UI_SOURCES
        ${vantrel_ui_platform}/platform_options_posix.cpp
        ${vantrel_ui_platform}/key_repeat_x11.cpp
        ${vantrel_ui_platform}/startup_failure_posix.cpp
        ${vantrel_ui_platform}/dialog_frame_posix.cpp
        ${vantrel_ui_platform}/window_density_posix.cpp
        ${vantrel_ui_platform}/control_metrics_posix.cpp)
    set(VANTREL_PLATFORM_UI_ANNOUNCEMENT ${vantrel_ui_platform}/announcement_atspi.cpp)
    # Xlib for the one X11 request Qt does not make itself (detectable
    # auto-repeat, asked for only when the program runs on X11); dladdr names
    # the module of the start-up code.
    set(VANTREL_PLATFORM_UI_LIBRARIES X11::X11 ${CMAKE_DL_LIBS})
    set(VANTREL_PLATFORM_PROGRAM)
    set(VANTREL_PLATFORM_PROBE_SOURCES ${PROJECT_SOURCE_DIR}/tools/probe/binary_streams_posix.cpp)
    # The density of a screen of Qt's offscreen platform changes through its
    # native interface, declared in Qt's private headers.
    set(VANTREL_PLATFORM_UI_TEST_SOURCES ${PROJECT_SOURCE_DIR}/tests/ui/density_change_offscreen.cpp)
    set(VANTREL_PLATFORM_UI_TEST_LIBRARIES Qt6::GuiPrivate)
    set(VANTREL_PLATFORM_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
    if(VANTREL_BUILD_UI)
        # Also where the program runs on Wayland alone: Debian's Qt always
        # has X11 beside it, and the program's X11 request is made only on X11.
        find_package(X11)
        if(NOT X11_FOUND)
            message(FATAL_ERROR "The posix platform's program needs Xlib's headers and library (Debian: libx11-dev; "
                                "tools/install-deps ui installs them), also for a Wayland-only desktop; "
                                "-DVANTREL_BUILD_UI=OFF builds the core, its tests and the probe alone")
        endif()
    endif()
else()
    message(FATAL_ERROR "Unknown VANTREL_PLATFORM \"${VANTREL_PLATFORM}\": windows or posix")
endif()
