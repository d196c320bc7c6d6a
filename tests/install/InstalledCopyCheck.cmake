# Installs the build into a fresh prefix, moves the prefix elsewhere, puts a program linked
# to the library in its bin folder and checks that the program reads the installed bitmap
# file: not the build tree's, and not the one QUORVEL_RESOURCES offers.
#   cmake -DBUILD=<build tree> -DPROBE=<resource_probe> -DWORK=<scratch folder> -P InstalledCopyCheck.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
file(RENAME ${WORK}/prefix ${WORK}/moved)
file(COPY ${PROBE} DESTINATION ${WORK}/moved/bin)
file(WRITE ${WORK}/override/system.bdt "an application's file")
get_filename_component(probe_name ${PROBE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QUORVEL_RESOURCES=${WORK}/override
                        ${WORK}/moved/bin/${probe_name}
                OUTPUT_VARIABLE found ERROR_VARIABLE fault RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH ${WORK}/moved/share/quorvel/system.bdt expected)
if(NOT status EQUAL 0 OR NOT found STREQUAL expected)
  message(FATAL_ERROR "the installed copy read '${found}' ${fault}, not ${expected}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the installed copy read ${found}")
