# Writes the header with the project version and, in a git checkout, the checkout's git
# description. Runs at every build; the header changes only when the description does,
# so that only the version's own source is compiled again.
# Takes -DSOURCE_DIR, -DOUTPUT and -DVERSION.
set(description "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --always --dirty
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE description OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    set(description "")
  endif()
endif()
set(text "#pragma once\n#define VELMORA_VERSION \"${VERSION}\"\n#define VELMORA_GIT_DESCRIPTION \"${description}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUTPUT}" "${text}")
endif()
