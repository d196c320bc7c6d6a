# Follows the tutorial as a new user does: runs its commands (examples/tutorial/commands.sh)
# as they are written, with a scratch folder as the home folder and a library folder whose
# build/ is this build. They install the library, copy the tutorial's folder as a project of
# its own, configure it with find_package(Quorvel), build and run its programs. Then both
# programs must have found the installed bitmap files (nothing said about them) and the
# delivery log must have printed the row its button added.
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch folder> -P NewProjectCheck.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/library)
file(CREATE_LINK ${BUILD} ${WORK}/library/build SYMBOLIC)
file(CREATE_LINK ${SOURCE}/examples ${WORK}/library/examples SYMBOLIC)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QUORVEL_RESOURCES HOME=${WORK}/home
                        sh ${SOURCE}/examples/tutorial/commands.sh
                WORKING_DIRECTORY ${WORK}/library
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the tutorial's commands failed (${status}):\n${out}\n${err}")
endif()
if("${out}${err}" MATCHES "not loaded")
  message(FATAL_ERROR "the programs did not find the installed bitmap files:\n${err}")
endif()
if(NOT out MATCHES "12/14/2026 Apples [0-9]+\n$")
  message(FATAL_ERROR "the delivery log did not print its new row:\n${out}")
endif()
foreach(picture hello.png deliveries.png)
  if(NOT EXISTS ${WORK}/home/deliveries/${picture})
    message(FATAL_ERROR "no ${picture} in the project's folder")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the tutorial works as written")
