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
  set(files ${ARG_SOURCES} ${ARG_HEADERS})
  list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_LIBRARIES ${name})
  set_property(TARGET ${name} PROPERTY BRAMBLE_FOLDER ${folder})
  set_property(TARGET ${name} PROPERTY BRAMBLE_FILES ${files})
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

# bramble_module(NAME SOURCES ... [HEADERS ...] IMPLEMENTS ... [LIBS ...]):
# a back-end module, the shared library bramble-NAME.so that the kit loads
# when a back end first needs it (kit/module/module.h). It is built into
# the build folder's modules/ and installed into the program folder's
# modules/, the one folder the loader reads, where ldconfig never looks.
# HEADERS are its own (none shown to others); IMPLEMENTS the kit libraries
# whose module it is, from whose text its ABI version is derived
# (bramble_module_abi); LIBS what it links, its platform package among
# them. It shows nothing but its entry points (BRAMBLE_MODULE_ENTRY) and
# its ABI record: the kit libraries linked into it stay its own copies.
set(BRAMBLE_MODULE_FOLDER modules)
set(BRAMBLE_MODULE_ABIS_FOLDER ${PROJECT_BINARY_DIR}/module_abis)
set_property(GLOBAL PROPERTY BRAMBLE_MODULES "")
function(bramble_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;IMPLEMENTS;LIBS" ${ARGN})
  set(target bramble-${name})
  bramble_add_module(${target} ${name} ${CMAKE_BINARY_DIR}/${BRAMBLE_MODULE_FOLDER}
    SOURCES ${ARG_SOURCES} HEADERS ${ARG_HEADERS} LIBS ${ARG_LIBS})
  install(TARGETS ${target} LIBRARY DESTINATION ${BRAMBLE_INSTALL_APPDIR}/${BRAMBLE_MODULE_FOLDER})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_LIBRARIES ${target})
  set_property(GLOBAL APPEND PROPERTY BRAMBLE_MODULES ${target})
  set_property(TARGET ${target} PROPERTY BRAMBLE_FOLDER ${folder})
  set_property(TARGET ${target} PROPERTY BRAMBLE_MODULE_NAME ${name})
  set_property(TARGET ${target} PROPERTY BRAMBLE_IMPLEMENTS ${ARG_IMPLEMENTS})
endfunction()

# bramble_add_module(TARGET NAME FOLDER SOURCES ... [HEADERS ...] [LIBS
# ...]): the shared library FOLDER/bramble-NAME.so of the target TARGET,
# still without its ABI record (bramble_module_record). bramble_module's,
# and the tests' modules of other builds.
function(bramble_add_module target name folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/src/kit/module/module_attach.cpp)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME bramble-${name} PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(ARG_HEADERS)
    bramble_show_headers(${target} PRIVATE "${ARG_HEADERS}")
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} bramble_kit_module bramble_kit_base)
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
endfunction()

# bramble_module_record(TARGET NAME VERSION): gives the module TARGET the
# ABI record of the module NAME of ABI version VERSION.
function(bramble_module_record target name abi)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/kit/module/module_record.cpp)
  target_compile_definitions(${target} PRIVATE BRAMBLE_MODULE_NAME="${name}" BRAMBLE_MODULE_ABI=${abi})
endfunction()

# The files (full paths) of Bramble libraries: their sources and headers.
function(bramble_files_of out)
  set(files "")
  foreach(library IN LISTS ARGN)
    get_property(own TARGET ${library} PROPERTY BRAMBLE_FILES)
    list(APPEND files ${own})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# bramble_module_abi(OUT FILE...): the ABI version (a C++ literal) of a
# module whose kit side is FILE...: the first 64 bits of the SHA-256 of
# their text, of every header of src/ they include (directly or not) and
# of the loader's headers that every module implements. A change of any
# of them reconfigures the build, so program and module change together.
function(bramble_module_abi out)
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(pending ${ARGN} ${src}/kit/module/module.h ${src}/kit/module/module_record.h ${src}/kit/base/user_notice.h)
  set(seen "")
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(here ${file} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      foreach(candidate ${src}/${included} ${here}/${included})
        if(EXISTS ${candidate})
          get_filename_component(candidate ${candidate} ABSOLUTE)
          list(APPEND pending ${candidate})
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(SORT seen)
  set(text "")
  foreach(file IN LISTS seen)
    file(READ ${file} content)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
    string(APPEND text "${name}\n${content}")
  endforeach()
  string(SHA256 hash "${text}")
  string(SUBSTRING ${hash} 0 16 hash)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seen})
  set(${out} 0x${hash}ULL PARENT_SCOPE)
endfunction()

# Gives the module TARGET its ABI record, once the libraries it implements
# are known; its row of the loader's table in OUT.
function(bramble_record_module target out)
  get_property(name TARGET ${target} PROPERTY BRAMBLE_MODULE_NAME)
  get_property(implements TARGET ${target} PROPERTY BRAMBLE_IMPLEMENTS)
  bramble_files_of(files ${implements})
  bramble_module_abi(abi ${files})
  bramble_module_record(${target} ${name} ${abi})
  set(${out} "{\"${name}\", ${abi}}," PARENT_SCOPE)
endfunction()

# Gives every module its ABI record and writes the table of them that the
# loader checks the modules' records against (kit/module/module_abi.cpp).
function(bramble_write_module_abis)
  get_property(modules GLOBAL PROPERTY BRAMBLE_MODULES)
  set(rows "// Written by the build (bramble_write_module_abis): each module's name and ABI version.")
  foreach(target IN LISTS modules)
    bramble_record_module(${target} row)
    list(APPEND rows "${row}")
  endforeach()
  list(JOIN rows "\n" text)
  file(GENERATE OUTPUT ${BRAMBLE_MODULE_ABIS_FOLDER}/module_abis.inc CONTENT "${text}\n")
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
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;BRAMBLE_SOURCE_DIR=${PROJECT_SOURCE_DIR};BRAMBLE_BUILD_DIR=${CMAKE_BINARY_DIR};BRAMBLE_MODULE_DIR=${CMAKE_BINARY_DIR}/${BRAMBLE_MODULE_FOLDER};LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=${ARG_LOCALE}")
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
