# Warnings and sanitizers for our own targets; third-party headers come in as SYSTEM.

add_library(veltrane_options INTERFACE)
target_compile_options(veltrane_options INTERFACE -Wall -Wextra)
if(VELTRANE_WERROR)
  target_compile_options(veltrane_options INTERFACE -Werror)
endif()

if(VELTRANE_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(veltrane_options INTERFACE ${sanitize_flags} -O1)
  target_link_options(veltrane_options INTERFACE ${sanitize_flags})
endif()

# Adds a static library made of every .cpp file in the calling folder and its
# subfolders, except the ones listed (by their path in the folder) after EXCLUDE, linked with the targets listed after DEPENDS. A folder
# that holds only headers so far becomes an interface library with the same links.
function(veltrane_folder_library target)
  cmake_parse_arguments(arg "" "" "EXCLUDE;DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} ${scope} veltrane_options ${arg_DEPENDS})
endfunction()

# Adds one GoogleTest program made of every .cpp file in the calling folder and in the
# subfolders listed after SUBFOLDERS, linked with the libraries that follow; a folder without tests yet adds nothing. Tests are
# listed when CTest runs, so programs that start the GUI toolkit only ever run under
# the test display. Programs marked GUI get the GUI test main and helpers
# (tests/support/gui) and run without leak detection (the toolkit keeps allocations
# until exit); all others fail on any leak.
function(veltrane_folder_tests target)
  cmake_parse_arguments(arg "GUI" "" "SUBFOLDERS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(subfolder IN LISTS arg_SUBFOLDERS)
    file(GLOB subfolder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/*.cpp)
    list(APPEND sources ${subfolder_sources})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # Test helpers are included by their path below the folder's own.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE veltrane_options GTest::gtest ${arg_UNPARSED_ARGUMENTS})
  if(arg_GUI)
    target_link_libraries(${target} PRIVATE veltrane_test_gui)
    set(leaks 0)
    # One GUI test at a time on the shared display: windows of two tests would cover each
    # other's captures and take each other's keyboard focus.
    set(display_lock RESOURCE_LOCK test_display)
  else()
    set(leaks 1)
    set(display_lock)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=${leaks}" ${display_lock})
endfunction()
