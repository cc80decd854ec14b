# Every third-party library the program uses, as imported or interface targets.

find_package(PkgConfig REQUIRED)
find_package(OpenMP REQUIRED)
find_package(Boost REQUIRED)
find_package(Threads REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# The plots read the pixels of their supersampled drawing where the toolkit's cairo context keeps
# them; the image windows read the exact area of a paint from it.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The window benchmarks wait for the X server, and a test reads the screen, with the X library.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# CMake's FindwxWidgets makes no imported target; wrap each component set in an
# INTERFACE target so that libraries can link it like any other.
function(veltrane_wx_target target)
  set(wxWidgets_FOUND FALSE)
  unset(wxWidgets_LIBRARIES)
  unset(wxWidgets_INCLUDE_DIRS)
  unset(wxWidgets_DEFINITIONS)
  unset(wxWidgets_CXX_FLAGS)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

veltrane_wx_target(wx_base xml base)
veltrane_wx_target(wx_gui aui xrc xml html core base)

if(VELTRANE_TESTS)
  find_package(GTest REQUIRED)
  # A test reads back the cursor the X server shows.
  pkg_check_modules(XFIXES REQUIRED IMPORTED_TARGET xfixes)
endif()
if(VELTRANE_BENCH)
  find_package(benchmark REQUIRED)
endif()
