# Build step of every libFuzzer executable: each file of FILES (the executable and the libraries of
# this tree it tests) must carry libFuzzer's coverage counters (the __sancov_cntrs section that
# -fsanitize=fuzzer-no-link adds). A library built without them would leave libFuzzer blind to the
# code it is meant to explore, and a memory error there would go unseen unless it crashed.
#   cmake -DREADELF=<readelf> -DFUZZER=<name> -DFILES=<file;file...> -P LvCheckCoverage.cmake
if(NOT READELF)
    message(FATAL_ERROR "${FUZZER}: no readelf to check the coverage counters with")
endif()
set(blind)
foreach(f IN LISTS FILES)
    execute_process(COMMAND ${READELF} -S -W ${f} OUTPUT_VARIABLE sections RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0 OR NOT sections MATCHES "__sancov_cntrs")
        list(APPEND blind ${f})
    endif()
endforeach()
if(blind)
    list(JOIN blind "\n  " names)
    message(FATAL_ERROR "${FUZZER}: no coverage counters in\n  ${names}\n"
        "build every library with -fsanitize=fuzzer-no-link (configure the whole tree with -DLV_FUZZ=ON)")
endif()
