#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   LV_SANITIZE=asan  builds into build-asan with AddressSanitizer + UBSan
#   LV_SANITIZE=tsan  builds into build-tsan with ThreadSanitizer
# Tests that need network namespaces, iptables or a display fail instead of skipping when they
# cannot set them up (LV_NO_SKIP=0 lets them skip on a machine that cannot give them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
export LV_NO_SKIP="${LV_NO_SKIP:-1}"

flags=()
case "${LV_SANITIZE:-}" in
    "") export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build}" ;;
    asan) export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build-asan}"; flags+=(-DLV_ASAN=ON) ;;
    tsan) export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build-tsan}"; flags+=(-DLV_TSAN=ON) ;;
    *) echo "test: LV_SANITIZE must be asan or tsan" >&2; exit 2 ;;
esac

# Most tests spend their time waiting on cameras, sockets and timers rather than computing, so a
# machine with fewer than four cores (those this process may use) still runs four at once. Tests
# that share fewer cores than they are many get as many times their time limits (a test's limit is
# set for a core of its own).
cores="$(nproc)"
jobs="${LV_TEST_JOBS:-$((cores < 4 ? 4 : cores))}"
scale=$(((jobs + cores - 1) / cores))
flags+=(-DLV_TEST_TIME_SCALE="$scale")
# CI builds carry line tables alone (stack traces keep their files and lines).
[[ -n "${CI:-}" ]] && flags+=(-DLV_DEBUG_INFO=lines)

# The test command builds what the tests run and nothing more.
LV_BENCH=0 bash "$root/tools/build.sh" "${flags[@]}"
cd "$LV_BUILD_DIR"
# CTest starts the tests that ran longest first, from the times of earlier runs in this tree; a
# fresh tree starts from the times kept in tests/test-costs.txt, so that the scenarios that queue
# for one port do not start last.
costs="$LV_BUILD_DIR/Testing/Temporary/CTestCostData.txt"
if [[ ! -s $costs ]]; then
    mkdir -p "${costs%/*}"
    cp "$root/tests/test-costs.txt" "$costs"
fi
ctest --output-on-failure --timeout $((600 * scale)) -j "$jobs"
