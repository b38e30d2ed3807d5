# Helpers shared by every folder of the project.

# lv_add_gtest(NAME LABEL <label> SOURCES <files...> [LIBS <libs...>] [TIMEOUT <s>])
# One GoogleTest executable in build/bin, registered with CTest under the subsystem label.
function(lv_add_gtest name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # The sanitizers slow every test several times over; their bounds grow with them.
    if(LV_ASAN OR LV_TSAN)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "LV_SOURCE_DIR=${CMAKE_SOURCE_DIR};LV_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
endfunction()

# lv_add_fuzzer(NAME LABEL <label> SOURCES <files...> [LIBS <libs...>] [SEEDS <files...>] [RUNS <n>])
# A fuzz entry point (LLVMFuzzerTestOneInput). Every build links it with tests/fuzz_driver.cpp and
# registers a bounded CTest run over the seeds and generated inputs; with -DLV_FUZZ=ON and clang a
# second executable <name>_libfuzzer gets libFuzzer for open-ended runs.
function(lv_add_fuzzer name)
    cmake_parse_arguments(F "" "LABEL;RUNS" "SOURCES;LIBS;SEEDS" ${ARGN})
    if(NOT F_RUNS)
        set(F_RUNS 20000)
    endif()
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz_driver.cpp)
    target_link_libraries(${name} PRIVATE ${F_LIBS} Threads::Threads)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    if(LV_TESTS)
        add_test(NAME ${name} COMMAND ${name} -runs=${F_RUNS} ${F_SEEDS})
        set_tests_properties(${name} PROPERTIES LABELS "${F_LABEL};fuzz" TIMEOUT 600)
    endif()
    if(LV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_executable(${name}_libfuzzer ${F_SOURCES})
        target_compile_options(${name}_libfuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(${name}_libfuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(${name}_libfuzzer PRIVATE ${F_LIBS} Threads::Threads)
        target_include_directories(${name}_libfuzzer PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    endif()
endfunction()

# lv_add_bench(NAME SOURCES <files...> [LIBS <libs...>])
function(lv_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
endfunction()

# lv_sdk_library(NAME SOURCES <files...> [LIBS <libs...>])
# A shared SDK library in build/lib. Only symbols marked LV_EXPORT (the flat C interface)
# are visible; everything else stays inside the library.
function(lv_sdk_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} SHARED ${L_SOURCES})
    set_target_properties(${name} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${name} PRIVATE LV_BUILDING_SDK=1)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${L_LIBS} Threads::Threads)
endfunction()
