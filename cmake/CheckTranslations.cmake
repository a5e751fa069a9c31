# Fails when a translation file is stale against the sources (lupdate
# would add or drop texts) or holds texts not translated yet. Run in
# script mode (cmake -P) with:
#   LUPDATE           the lupdate program
#   PROJECT_IN        the translations' lupdate project (a .cmake file)
#   GENERATE_PROJECT  the script that turns it into lupdate's JSON
#   OPTIONS           lupdate's options, separated by spaces
#   TS                the .ts file
#   WORK_DIR          a folder for the copy lupdate refreshes
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_IN}" "-DOUT_FILE=${WORK_DIR}/project.json"
                        -P "${GENERATE_PROJECT}"
                RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "cannot make the lupdate project of ${PROJECT_IN}")
endif()

get_filename_component(name "${TS}" NAME)
set(copy "${WORK_DIR}/${name}")
configure_file("${TS}" "${copy}" COPYONLY)
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" -silent -project "${WORK_DIR}/project.json" ${options} -ts "${copy}"
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(result)
  message(FATAL_ERROR "lupdate failed:\n${said}")
endif()

set(failed FALSE)
file(READ "${TS}" kept)
file(READ "${copy}" refreshed)
if(NOT kept STREQUAL refreshed)
  execute_process(COMMAND diff -u "${TS}" "${copy}" OUTPUT_VARIABLE difference)
  message(SEND_ERROR "${name} is stale against the sources; build the update_translations target "
                     "and translate what it adds:\n${difference}")
  set(failed TRUE)
endif()

string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"[a-z]+\"" open "${kept}")
if(open)
  list(LENGTH open count)
  list(JOIN open "\n" listed)
  message(SEND_ERROR "${name} has ${count} text(s) not translated, or kept though gone from the sources:\n${listed}")
  set(failed TRUE)
endif()
if(NOT failed)
  message(STATUS "${name}: up to date, every text translated")
endif()
