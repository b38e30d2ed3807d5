# Helpers shared by every folder of the project.

# lv_add_gtest(NAME LABEL <label> SOURCES <files...> [LIBS <libs...>] [TIMEOUT <s>] [ENV <k=v...>]
#              [LAUNCHER <command...>])
# One GoogleTest executable in build/bin, registered with CTest under the subsystem label; with a
# launcher CTest runs it through that command (for example lv_display_launcher's).
function(lv_add_gtest name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV;LAUNCHER" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    lv_test_compile_options(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
    lv_use_test_pch(${name})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # The sanitizers slow every test several times over; their bounds grow with them.
    if(LV_ASAN OR LV_TSAN)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    add_test(NAME ${name} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "LV_SOURCE_DIR=${CMAKE_SOURCE_DIR};LV_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
    lv_scale_test_timeouts()
endfunction()

# Test programs are mostly assertion macros, which the optimiser spends long on for no gain: the
# code under test lives in the libraries, built with the full flags. This halves their compile
# time, which is most of a clean build. Frame pointers keep a sanitizer's stack of a block
# allocated in a test whole.
#
# Under AddressSanitizer the test sources are compiled exactly as in the plain build, without the
# sanitizers' instrumentation: CI's ASan pass then takes every test object from the compiler cache
# the plain pass has just filled, instead of compiling each again at twice the cost (a third of a
# cold CI run on two cores). The libraries, the program and the tools the tests run keep every
# AddressSanitizer and UBSan check, and the test programs run on the sanitizers' run-time, so a
# leak, a double or mismatched free, and any bad access in the code under test are still found; a
# bad access in a test's own code is found only where it reaches that code.
function(lv_test_compile_options target)
    if(LV_ASAN AND NOT LV_FUZZ)
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(options)
            list(REMOVE_ITEM options ${LV_ASAN_COMPILE_OPTIONS})
            set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "${options}")
        endif()
    endif()
    if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT LV_FUZZ)
        target_compile_options(${target} PRIVATE -Og -g1 -fno-omit-frame-pointer)
    endif()
endfunction()

# The test programs' precompiled header: GoogleTest, the standard library and the Qt headers most
# tests include, parsed once per build tree instead of once per test source (a fifth less time for
# compiling the tests). GCC takes a precompiled header only where the macros it was made under are
# the same (and passes over it otherwise, with a warning under -Winvalid-pch), so every test gets
# the compile flags of all the Qt modules the header holds (not their libraries: what a test links
# stays its own) and the tests' own options. The compiler cache keys a test source on the header's
# checksum file, written beside it once it is made, instead of hashing its 150 MB for each source.
# Only the system's headers go in: a header of this tree would be in it under the path of the
# clone that made it, and the compiler cache hands the made header to every clone.
# LV_TEST_PCH=OFF, or a compiler other than GCC, builds without it.
option(LV_TEST_PCH "Compile the tests with a shared precompiled header" ON)
set(LV_TEST_PCH_QT Core Gui Widgets Network Test Multimedia MultimediaWidgets)
function(lv_test_pch_base)
    if(NOT LV_TEST_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR LV_FUZZ)
        return()
    endif()
    find_package(Qt5 REQUIRED COMPONENTS ${LV_TEST_PCH_QT})
    add_library(lv_test_pch_flags INTERFACE)
    foreach(m IN LISTS LV_TEST_PCH_QT)
        target_compile_definitions(lv_test_pch_flags INTERFACE
            $<TARGET_PROPERTY:Qt5::${m},INTERFACE_COMPILE_DEFINITIONS>)
        target_compile_options(lv_test_pch_flags INTERFACE $<TARGET_PROPERTY:Qt5::${m},INTERFACE_COMPILE_OPTIONS>)
        target_include_directories(lv_test_pch_flags SYSTEM INTERFACE
            $<TARGET_PROPERTY:Qt5::${m},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    # (a Qt header otherwise ties every object to QtCore's version symbol, which tests that link
    # no Qt do not have)
    target_compile_definitions(lv_test_pch_flags INTERFACE QT_NO_VERSION_TAGGING)
    target_link_libraries(lv_test_pch_flags INTERFACE GTest::gtest)

    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/lv_test_pch.cpp
        CONTENT "// The test programs' precompiled header is made with this target.\n")
    add_library(lv_test_pch OBJECT ${CMAKE_BINARY_DIR}/lv_test_pch.cpp)
    lv_test_compile_options(lv_test_pch)
    target_link_libraries(lv_test_pch PRIVATE lv_test_pch_flags)
    target_precompile_headers(lv_test_pch PRIVATE
        <algorithm> <atomic> <chrono> <cstdint> <cstring> <functional> <map> <memory> <mutex>
        <string> <thread> <vector>
        <gtest/gtest.h>
        <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QElapsedTimer> <QtCore/QFile>
        <QtCore/QObject> <QtCore/QString> <QtCore/QTemporaryDir> <QtCore/QTimer> <QtCore/QVariant>
        <QtGui/QImage> <QtGui/QMouseEvent> <QtGui/QPainter>
        <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
        <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPushButton>
        <QtWidgets/QStackedWidget> <QtWidgets/QTabWidget> <QtWidgets/QWidget>
        <QtTest/QSignalSpy> <QtTest/QTest>)
    # CMake names the header after the target; the compiler cache reads its checksum from
    # "<header>.sum".
    set(gch ${CMAKE_BINARY_DIR}/CMakeFiles/lv_test_pch.dir/cmake_pch.hxx.gch)
    add_custom_command(OUTPUT ${gch}.sum
        COMMAND sh -c "sha256sum < \"$1\" > \"$1.sum\"" lv-pch-sum ${gch}
        DEPENDS ${gch} VERBATIM)
    add_custom_target(lv_test_pch_sum DEPENDS ${gch}.sum)
endfunction()
function(lv_use_test_pch target)
    if(TARGET lv_test_pch)
        target_link_libraries(${target} PRIVATE lv_test_pch_flags)
        target_precompile_headers(${target} REUSE_FROM lv_test_pch)
        add_dependencies(${target} lv_test_pch_sum)
    endif()
endfunction()

# LV_TEST_TIME_SCALE: every test's time limit is multiplied by it. tools/test.sh sets it from the
# cores it may use and the number of tests it runs at once: four tests at once on two cores get
# half a core each, and twice their limits.
set(LV_TEST_TIME_SCALE 1 CACHE STRING "Factor (a whole number) of every test's time limit")
# lv_scale_test_timeouts(): at the end of the calling folder, the limits of all its tests (those
# given by lv_add_gtest and those set by hand after it) are multiplied by LV_TEST_TIME_SCALE.
function(lv_scale_test_timeouts)
    get_property(armed DIRECTORY PROPERTY LV_TEST_TIMEOUTS_SCALED)
    if(NOT armed AND LV_TEST_TIME_SCALE GREATER 1)
        set_property(DIRECTORY PROPERTY LV_TEST_TIMEOUTS_SCALED TRUE)
        cmake_language(DEFER CALL lv_scale_test_timeouts_now)
    endif()
endfunction()
function(lv_scale_test_timeouts_now)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(t IN LISTS tests)
        get_test_property(${t} TIMEOUT limit)
        if(limit)
            math(EXPR limit "${limit} * ${LV_TEST_TIME_SCALE}")
            set_tests_properties(${t} PROPERTIES TIMEOUT ${limit})
        endif()
    endforeach()
endfunction()

# lv_test_cores(CORES TESTS...): the named tests keep CORES cores busy for most of their run (the
# whole program drawing on a software renderer, a fleet of simulated cameras). CTest counts each as
# that many cores' worth of its test slots (LV_TEST_TIME_SCALE slots a core), so a small machine
# does not run several of them at once and starve each of them past its waits.
function(lv_test_cores cores)
    math(EXPR slots "${cores} * ${LV_TEST_TIME_SCALE}")
    set_tests_properties(${ARGN} PROPERTIES PROCESSORS ${slots})
endfunction()

# lv_add_fuzzer(NAME LABEL <label> SOURCES <files...> [LIBS <libs...>] [SEEDS <files...>] [RUNS <n>])
# A fuzz entry point (LLVMFuzzerTestOneInput). Every build links it with tests/fuzz_driver.cpp and
# registers a bounded CTest run over the seeds, the kept corpus and crash inputs of
# tests/fuzz/<name>/, and generated inputs. With -DLV_FUZZ=ON (clang; the whole tree then carries
# coverage counters and the sanitizers) a second executable <name>_libfuzzer gets libFuzzer for
# open-ended runs (tools/fuzz.sh), and its build fails when one of the libraries it tests carries
# no coverage counters: libFuzzer would mutate blind there.
function(lv_add_fuzzer name)
    cmake_parse_arguments(F "" "LABEL;RUNS" "SOURCES;LIBS;SEEDS" ${ARGN})
    if(NOT F_RUNS)
        set(F_RUNS 20000)
    endif()
    set(kept ${CMAKE_SOURCE_DIR}/tests/fuzz/${name})
    set(kept_dirs)
    foreach(sub corpus crashes)
        if(IS_DIRECTORY ${kept}/${sub})
            list(APPEND kept_dirs ${kept}/${sub})
        endif()
    endforeach()
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz_driver.cpp)
    target_link_libraries(${name} PRIVATE ${F_LIBS} Threads::Threads)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    if(LV_TESTS)
        add_test(NAME ${name} COMMAND ${name} -runs=${F_RUNS} ${F_SEEDS} ${kept_dirs})
        set_tests_properties(${name} PROPERTIES LABELS "${F_LABEL};fuzz" TIMEOUT 600)
        lv_scale_test_timeouts()
    endif()
    if(LV_FUZZ)
        add_executable(${name}_libfuzzer ${F_SOURCES})
        target_compile_options(${name}_libfuzzer PRIVATE -fsanitize=fuzzer)
        target_link_options(${name}_libfuzzer PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name}_libfuzzer PRIVATE ${F_LIBS} Threads::Threads)
        target_include_directories(${name}_libfuzzer PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
        # The libraries of this tree the entry drives (system libraries such as FFmpeg's are
        # outside the check: they are not ours to instrument).
        set(tested)
        foreach(lib IN LISTS F_LIBS)
            if(TARGET ${lib})
                get_target_property(type ${lib} TYPE)
                get_target_property(imported ${lib} IMPORTED)
                if(NOT imported AND type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$")
                    list(APPEND tested $<TARGET_FILE:${lib}>)
                endif()
            endif()
        endforeach()
        add_custom_command(TARGET ${name}_libfuzzer POST_BUILD
            COMMAND ${CMAKE_COMMAND} -DREADELF=${LV_READELF} -DFUZZER=${name}
                "-DFILES=$<TARGET_FILE:${name}_libfuzzer>;${tested}"
                -P ${CMAKE_SOURCE_DIR}/cmake/LvCheckCoverage.cmake
            VERBATIM)
        string(REPLACE ";" "," seeds "${F_SEEDS}")
        set_property(GLOBAL APPEND PROPERTY LV_FUZZERS "${name}|$<TARGET_FILE:${name}_libfuzzer>|${seeds}")
    endif()
endfunction()

# lv_write_fuzz_list(): after every folder is read, build/fuzz-targets.txt names each libFuzzer
# executable with its seeds ("name|executable|seed,seed..."), for tools/fuzz.sh.
function(lv_write_fuzz_list)
    get_property(fuzzers GLOBAL PROPERTY LV_FUZZERS)
    set(lines)
    foreach(f IN LISTS fuzzers)
        string(APPEND lines "${f}\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${lines}")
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

# lv_qt_forms(TARGET)
# Qt meta-objects and designer forms for a target: a source that includes "ui_<Class>.h" gets it
# made by uic from forms/<Class>.ui. Custom widgets of a form name their header from the top of the
# tree (for example widgets/DigitalClock.h).
function(lv_qt_forms target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON
        AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/forms)
endfunction()

# lv_add_widget_test(NAME LABEL widget|opengl|program SOURCES <files...> [LIBS <libs...>])
# A test of windows. "widget" runs on Qt's offscreen platform (no display needed); "opengl" and
# "program" need a real display and run on an X server of their own (lv_display_launcher). Each gets
# LV_ARTIFACT_DIR (build/test-artifacts/<name>) for its screenshots and depends on the installed
# database and the Res folder, which the tests copy into a program folder of their own
# (tests/WidgetTestEnv.h), and the paths of a pseudo-translation (tests/PseudoTranslation.h).
# Under AddressSanitizer the leak checker leaves out what Qt's platform
# plugins and the libraries below them keep to the end (tests/lsan-qt-platform.supp).
# lv_display_launcher(OUT): the command that runs a test program on an X server of its own
# (tests/on_display.sh: Xvfb picks a display number no other server holds, and the test starts once
# it listens), for tests that open windows on X or an OpenGL context.
function(lv_display_launcher out)
    find_program(LV_XVFB Xvfb REQUIRED)
    set(launcher bash ${CMAKE_SOURCE_DIR}/tests/on_display.sh)
    if(LV_ASAN)
        # Mesa's drivers are unloaded before the leak check runs, so the few blocks they keep to
        # the end carry no library name that a suppression could match: leak checking is left out
        # for programs on a display (every other AddressSanitizer check stays on).
        set(launcher sh -c "ASAN_OPTIONS=\"\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0\" exec \"\$@\""
            lv-display-test ${launcher})
    endif()
    set(${out} ${launcher} PARENT_SCOPE)
endfunction()

function(lv_add_widget_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    find_package(Qt5 REQUIRED COMPONENTS Test Widgets)
    if(T_LABEL STREQUAL "widget")
        set(launcher)
        set(platform offscreen)
    else()
        lv_display_launcher(launcher)
        set(platform xcb)
    endif()
    # What a pseudo-translation (tests/PseudoTranslation.h) is made from, and with: in the test's
    # environment rather than compiled in, since a path of this tree on the compiler's command line
    # would give every window test of another clone (CI's) a compiler cache miss.
    lv_add_gtest(${name} LABEL ${T_LABEL} TIMEOUT ${T_TIMEOUT} SOURCES ${T_SOURCES}
        LIBS ${T_LIBS} Qt5::Test LAUNCHER ${launcher}
        ENV QT_QPA_PLATFORM=${platform} LV_ARTIFACT_DIR=${CMAKE_BINARY_DIR}/test-artifacts/${name}
            LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan-qt-platform.supp
            LV_LRELEASE=${LV_LRELEASE} LV_ENGLISH_TS=${CMAKE_SOURCE_DIR}/resources/language/language_english.ts)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_dependencies(${name} lv_seed_db lv_res)
endfunction()

# Under ThreadSanitizer the named tests read the suppressions file `supp`, which leaves out reports
# inside libraries built without the sanitizer (Qt's, xcb's, Mesa's, PulseAudio's own hand-overs).
# A suppression matches only a stack the sanitizer still holds: with its default history a busy
# user-interface thread's read of a device message, a few milliseconds before the library thread
# frees the message, is already forgotten ("failed to restore the stack") and the report, left
# with our frames alone, escapes the file. The longest history keeps it (about 40 MB more for a
# settings-page test).
function(lv_tsan_suppressions supp)
    if(LV_TSAN)
        foreach(t IN LISTS ARGN)
            set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "TSAN_OPTIONS=suppressions=${supp} history_size=7")
        endforeach()
    endif()
endfunction()
