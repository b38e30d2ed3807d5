#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   LV_SANITIZE=asan  builds into build-asan with AddressSanitizer + UBSan
#   LV_SANITIZE=tsan  builds into build-tsan with ThreadSanitizer
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"

flags=()
case "${LV_SANITIZE:-}" in
    "") export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build}" ;;
    asan) export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build-asan}"; flags+=(-DLV_ASAN=ON -DLV_BENCH=OFF) ;;
    tsan) export LV_BUILD_DIR="${LV_BUILD_DIR:-$root/build-tsan}"; flags+=(-DLV_TSAN=ON -DLV_BENCH=OFF) ;;
    *) echo "test: LV_SANITIZE must be asan or tsan" >&2; exit 2 ;;
esac

bash "$root/tools/build.sh" "${flags[@]}"
cd "$LV_BUILD_DIR"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
