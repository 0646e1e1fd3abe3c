# One fuzz smoke: a fixed number of runs from the seed corpus, from a fixed
# seed, into a fresh work folder (new inputs never land in the repository).
# Any finding (a sanitizer report, a failed check, a crash, a leak, a time-out)
# makes libFuzzer exit non-zero, and the test fails with its report.
#   -DFUZZER=exe -DCORPUS=dir -DWORK=dir -DRUNS=n
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/new ${WORK}/findings)
if(NOT EXISTS ${FUZZER})
  message(FATAL_ERROR "${FUZZER} was not built (see the test fuzz_build)")
endif()
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=65536 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix=${WORK}/findings/ ${WORK}/new ${CORPUS}
  RESULT_VARIABLE result
  OUTPUT_FILE ${WORK}/log.txt
  ERROR_FILE ${WORK}/log.txt)
file(READ ${WORK}/log.txt output)
if(NOT result EQUAL 0)
  # The report without libFuzzer's progress lines.
  string(REGEX REPLACE "#[0-9]+\t[^\n]*\n" "" report "${output}")
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input is in ${WORK}/findings\n${report}")
endif()
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second\\(s\\)" done "${output}")
message(STATUS "${done}")
