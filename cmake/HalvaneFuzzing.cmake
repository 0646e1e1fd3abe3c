# Fuzz targets of the readers of outside bytes (tests/fuzz, docs/FUZZING.md).
#
# halvane_fuzz_target(NAME name SOURCES a.cpp... [LIBS lib...] [RUNS n])
#
# One call per reader. Configured with -DHALVANE_FUZZ=ON and clang, it builds
# the libFuzzer executable fuzz_<name> under the address and undefined-behaviour
# sanitizers. In the normal build it registers the CTest smoke fuzz_<name>,
# which runs that executable, built in the separate clang tree
# ${HALVANE_FUZZ_BINARY_DIR}, for RUNS inputs (default 10000) from the seed
# corpus tests/fuzz/corpus/<name> and fails on any finding.

set(HALVANE_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(HALVANE_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz-clang)

function(halvane_fuzz_target)
  cmake_parse_arguments(F "" "NAME;RUNS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 10000)
  endif()
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME})
  if(HALVANE_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCES})
    target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
    target_include_directories(fuzz_${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(fuzz_${F_NAME} PROPERTIES AUTOMOC OFF)
    target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    add_dependencies(halvane_fuzzers fuzz_${F_NAME})
  elseif(HALVANE_FUZZ_CLANG)
    add_test(NAME fuzz_${F_NAME} COMMAND ${CMAKE_COMMAND}
      -DFUZZER=${HALVANE_FUZZ_BINARY_DIR}/tests/fuzz/fuzz_${F_NAME}
      -DCORPUS=${corpus} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/smoke/${F_NAME} -DRUNS=${F_RUNS}
      -P ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzSmoke.cmake)
    set_tests_properties(fuzz_${F_NAME} PROPERTIES FIXTURES_REQUIRED halvane_fuzz_build TIMEOUT 120 LABELS fuzz)
  endif()
endfunction()
