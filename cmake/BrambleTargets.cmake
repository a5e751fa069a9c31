# Helpers that keep the per-folder CMakeLists short.

# Adds every sub-folder of the current folder that has a CMakeLists.txt,
# so a new service or suite only needs a folder of its own.
function(bramble_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# bramble_library(NAME SOURCES ... [HEADERS ...] [LIBS ...] [PRIVATE ...]):
# a static library of the current folder. Its headers (HEADERS, or every
# .h of the folder) are the only ones it shows, as "folder/header.h" from
# src/: each library gets an include folder of its own in the build tree,
# holding links to its headers, so a file can include a header only when
# its target links the header's library. LIBS are the libraries its
# headers use (passed on to what links it); PRIVATE those only its sources
# use, which is where the platform packages (Qt, GStreamer, FFmpeg, SDL,
# ...) of the kit's libraries go. Without SOURCES the library is headers
# only.
function(bramble_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBS;PRIVATE" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    set(shown PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(shown INTERFACE)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT ARG_HEADERS)
    file(GLOB ARG_HEADERS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  bramble_show_headers(${name} ${shown} "${ARG_HEADERS}")
  target_link_libraries(${name} ${shown} ${ARG_LIBS})
  if(ARG_PRIVATE)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
  endif()
  if(BRAMBLE_WERROR AND ARG_SOURCES)
    target_compile_options(${name} PRIVATE -Werror)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_LIBRARIES ${name})
  set_property(TARGET ${name} PROPERTY BRAMBLE_FOLDER ${folder})
endfunction()

# Shows a target the headers of the current folder as "folder/header.h"
# from src/, through an include folder of its own in the build tree.
function(bramble_show_headers name scope headers)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(include ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include})
  file(MAKE_DIRECTORY ${include}/${folder})
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${include}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${name} ${scope} ${include})
endfunction()

# bramble_module(NAME SOURCES ... [HEADERS ...] [LIBS ...]): a back-end
# module, the shared library bramble-NAME.so that the kit loads when a
# back end first needs it (kit/module/module.h). It is built beside the
# program and installed beside it. HEADERS are its own (none shown to
# others); LIBS what it links, its platform package among them. It shows
# nothing but its entry points (BRAMBLE_MODULE_ENTRY): the kit libraries
# linked into it stay its own copies.
set_property(GLOBAL PROPERTY BRAMBLE_MODULES "")
function(bramble_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBS" ${ARGN})
  set(target bramble-${name})
  add_library(${target} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/src/kit/module/module_attach.cpp)
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  bramble_show_headers(${target} PRIVATE "${ARG_HEADERS}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} bramble_kit_module bramble_kit_base)
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  if(BRAMBLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  install(TARGETS ${target} LIBRARY DESTINATION ${BRAMBLE_INSTALL_APPDIR})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_MODULES ${target})
  set_property(TARGET ${target} PROPERTY BRAMBLE_FOLDER ${folder})
endfunction()

# Writes build/layers.txt for the layering check (scripts/check-layers):
# one line per Bramble library with four fields separated by tabs: its
# name, its folder, what it links and what of that it passes on.
function(bramble_write_link_graph)
  get_property(libraries GLOBAL PROPERTY BRAMBLE_LIBRARIES)
  set(lines "")
  foreach(name IN LISTS libraries)
    get_property(folder TARGET ${name} PROPERTY BRAMBLE_FOLDER)
    get_property(type TARGET ${name} PROPERTY TYPE)
    set(shows "$<JOIN:$<TARGET_PROPERTY:${name},INTERFACE_LINK_LIBRARIES>, >")
    set(links "$<JOIN:$<TARGET_PROPERTY:${name},LINK_LIBRARIES>, >")
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(links "${shows}")
    endif()
    string(APPEND lines "${name}\tsrc/${folder}\t${links}\t${shows}\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${lines}")
endfunction()

# bramble_test(NAME SOURCES ... LIBS ... [LABELS unit|media|e2e]
# [SESSION_BUS]): one GoogleTest program registered with CTest under its
# label: unit (the default; fast, nothing plays in real time), media (the
# media stack on generated files for seconds: opening them through the
# graph, playing or capturing in real time) or e2e (the real program on an
# X display); with SESSION_BUS it runs on a private session bus.
find_package(GTest QUIET)
function(bramble_test name)
  cmake_parse_arguments(ARG "SESSION_BUS" "TIMEOUT;LOCALE" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_LOCALE)
    set(ARG_LOCALE C.UTF-8)
  endif()
  if(ARG_SESSION_BUS)  # a private session bus, started and stopped by dbus-run-session
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  add_dependencies(${name} bramble_modules)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;BRAMBLE_SOURCE_DIR=${PROJECT_SOURCE_DIR};BRAMBLE_BUILD_DIR=${CMAKE_BINARY_DIR};BRAMBLE_MODULE_DIR=${CMAKE_BINARY_DIR};LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=${ARG_LOCALE}")
endfunction()

# bramble_bench(NAME SOURCES ... LIBS ...): a Google Benchmark program;
# built with the project, run by hand (speed is never asserted in tests).
find_package(benchmark QUIET)
function(bramble_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  add_dependencies(${name} bramble_modules)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
