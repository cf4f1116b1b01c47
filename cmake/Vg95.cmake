# Common settings for every target of the project.

# Every narrow literal is code page 950, as are the program's texts and files.
set(VG95_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP950)
set(VG95_WARNING_FLAGS -Wall -Wextra)
if(VG95_WERROR)
  list(APPEND VG95_WARNING_FLAGS -Werror)
endif()

# The debugging information is compressed in objects and programs: a build
# takes half the disk (2.3 GB uncompressed, 1.3 GB so, with -O2 -g), and the
# debugger, the sanitizers' reports and addr2line read it as before.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz VG95_HAS_GZ)
check_linker_flag(CXX -gz VG95_LINKS_GZ)
if(VG95_HAS_GZ AND VG95_LINKS_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# The fuzz build needs clang for libFuzzer, and clang knows no execution
# character set but UTF-8: there narrow literals stay UTF-8, which the fuzzed
# code (file loading and unpacking) doesn't read. Every other build is g++'s.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  if(NOT VG95_FUZZ)
    message(FATAL_ERROR "clang can't compile code page 950 literals: build with g++ (clang serves only VG95_FUZZ)")
  endif()
  set(VG95_CHARSET_FLAGS -finput-charset=UTF-8)
elseif(VG95_FUZZ)
  message(FATAL_ERROR "VG95_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
endif()

# The sanitizer build's programs carry the leak suppressions of system
# libraries (tests/lsan_suppressions.txt) whether started by a test or by hand.
if(VG95_SANITIZE)
  file(READ ${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt VG95_LSAN_SUPPRESSIONS)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.cpp.in ${PROJECT_BINARY_DIR}/lsan_suppressions.cpp @ONLY)
endif()

function(vg95_target_defaults target)
  target_compile_options(${target} PRIVATE ${VG95_CHARSET_FLAGS} ${VG95_WARNING_FLAGS})
  if(VG95_SANITIZE)
    # UndefinedBehaviorSanitizer stops the program at the first report. g++'s
    # "undefined" leaves out floating-point values converted to integers they
    # don't fit, so that check is named on its own.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                             -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined,float-cast-overflow)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/lsan_suppressions.cpp)
    endif()
  endif()
  if(VG95_FUZZ)
    # Coverage for the fuzzer in every library; a fuzz target adds the
    # fuzzer's main when it links (vg95_fuzz_target).
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A static library made of a folder's own sources (FOLDERS: of several
# folders, relative to the project's root; their subfolders are not part).
# SOURCES names the folder's files it is made of instead; EXCLUDE leaves
# files out, for a folder that two libraries share.
function(vg95_folder_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;EXCLUDE;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(sources)
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  elseif(ARG_FOLDERS)
    foreach(folder IN LISTS ARG_FOLDERS)
      file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND sources ${folder_sources})
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(ARG_EXCLUDE)
    list(TRANSFORM ARG_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  vg95_target_defaults(${name})
endfunction()

# Every test has a time limit, so that a test that hangs fails with its name
# instead of stalling the run: VG95_TEST_TIMEOUT seconds unless its program
# is given a longer TIMEOUT (the long playthroughs, the generator's whole
# runs), generous enough for a machine whose cores are all busy with other
# work (the slowest short test took two minutes there).
set(VG95_TEST_TIMEOUT 300)
# A test program run whole (every test in one process) has the time of its
# longest: the playthroughs' program took 5 minutes on a loaded machine.
set(VG95_WHOLE_RUN_TIMEOUT 2400)
# The seeds of the shuffled whole runs of every test program (none: only the
# run in order).
set(VG95_SHUFFLE_SEEDS "7;1234;2026" CACHE STRING "Seeds of the shuffled runs of each test program")

# The temporary folder of the tests that CTest runs (TMPDIR), the build's
# own: emptied before them and found empty after them (tests/CMakeLists.txt).
# Their runtime folder (XDG_RUNTIME_DIR) is the build's own too: without
# one, Qt would make one in the temporary folder, and with the user's a
# test's claim of the program could meet a copy of the game that runs.
set(VG95_TEST_TEMP_DIR ${PROJECT_BINARY_DIR}/test-tmp)
set(VG95_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)

# One test program per tested folder; every TEST becomes a CTest case, each
# limited to TIMEOUT seconds (VG95_TEST_TIMEOUT by default), run with the
# offscreen window system in the tests' temporary and runtime folders: on its
# one screen, or on those a json file of the offscreen platform lists
# (SCREENS: their names and places; the name that sorts first is the primary).
# The run folder's data is written before it: tests find it from any folder
# (tests/support/run_data.h).
function(vg95_folder_tests name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SCREENS" "DEPENDS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${VG95_TEST_TIMEOUT})
  endif()
  set(platform offscreen)
  if(ARG_SCREENS)
    set(platform "offscreen:configfile=${ARG_SCREENS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vg95_test_support GTest::gtest)
  add_dependencies(${name} game_data)
  vg95_target_defaults(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt"
    DISCOVERY_TIMEOUT 60)
  # A list can't pass through the PROPERTIES above: a script that CTest runs
  # after the discovered tests are added sets their environment and the
  # temporary folder's fixture.
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES FIXTURES_REQUIRED vg95_temp_folder\n"
    "    ENVIRONMENT \"QT_QPA_PLATFORM=${platform};TMPDIR=${VG95_TEST_TEMP_DIR};XDG_RUNTIME_DIR=${VG95_TEST_RUNTIME_DIR}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
  # The program run whole, as one process, and in shuffled orders: a test that
  # passes only alone, or only after another, fails here. Labelled "whole";
  # they start first, being the longest.
  set(environment "QT_QPA_PLATFORM=${platform}" "TMPDIR=${VG95_TEST_TEMP_DIR}" "XDG_RUNTIME_DIR=${VG95_TEST_RUNTIME_DIR}"
                  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt")
  set(runs whole)
  foreach(seed IN LISTS VG95_SHUFFLE_SEEDS)
    list(APPEND runs shuffled_${seed})
  endforeach()
  foreach(run IN LISTS runs)
    set(arguments)
    if(run MATCHES "^shuffled_(.*)$")
      set(arguments --gtest_shuffle --gtest_random_seed=${CMAKE_MATCH_1})
    endif()
    add_test(NAME ${name}.${run} COMMAND ${name} ${arguments} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}.${run} PROPERTIES LABELS whole TIMEOUT ${VG95_WHOLE_RUN_TIMEOUT} COST 1000
      FIXTURES_REQUIRED vg95_temp_folder ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# Gives every test that add_test added in the current folder the default
# time limit, unless it has one. A folder that adds tests so defers it to its
# end: cmake_language(DEFER CALL vg95_limit_test_times).
function(vg95_limit_test_times)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${VG95_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# A libFuzzer program from one source, built only with VG95_FUZZ; the target
# `fuzzers` builds them all.
function(vg95_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  vg95_target_defaults(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()
