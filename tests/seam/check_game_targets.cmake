# Fails when building the game (the program and its data) would build any
# test, benchmark or test library: `./dev.sh run` builds only these targets.
# Run with -DNINJA=<ninja> -DBUILD=<build folder>.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t inputs vg95 game_data
  OUTPUT_VARIABLE inputs RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ninja could not list the inputs of vg95 and game_data")
endif()
string(REPLACE "\n" ";" inputs "${inputs}")
set(found "")
foreach(input IN LISTS inputs)
  if(input MATCHES "(^|/)tests/|gtest|gmock|benchmark")
    list(APPEND found ${input})
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "building the game also builds:\n  ${listed}")
endif()
