# Compiles the two calls of CString::Format with the build's own options:
# the call with the cast must build, the one that passes a CString to %s
# must fail on its format.
# cmake -DCXX=<compiler> -DFLAGS=<options> -DDIR=<this folder> -P CheckFormat.cmake
execute_process(COMMAND ${CXX} ${FLAGS} -fsyntax-only ${DIR}/FormatWithCast.cpp
                RESULT_VARIABLE good_result ERROR_VARIABLE good_output)
if(NOT good_result EQUAL 0)
  message(FATAL_ERROR "the call with the cast does not build:\n${good_output}")
endif()
execute_process(COMMAND ${CXX} ${FLAGS} -fsyntax-only ${DIR}/FormatWithoutCast.cpp
                RESULT_VARIABLE bad_result ERROR_VARIABLE bad_output)
if(bad_result EQUAL 0)
  message(FATAL_ERROR "a CString passed to %s builds")
endif()
if(NOT bad_output MATCHES "Werror=format")
  message(FATAL_ERROR "the call failed, but not on its format:\n${bad_output}")
endif()
