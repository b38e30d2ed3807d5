#!/usr/bin/env bash
# Configures and builds the project into build/ (or $LV_BUILD_DIR). Extra arguments go to cmake.
#   LV_BENCH=1  also builds the benchmarks under bench/ (left out otherwise: no test runs them)
#   LV_FUZZ=1   builds the whole tree for fuzzing with the libFuzzer executables (needs clang:
#               CC=clang-14 CXX=clang++-14; tools/fuzz.sh does all of it)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD_DIR:-$root/build}"
onoff() { [[ -n "${1:-}" && "$1" != 0 ]] && echo ON || echo OFF; }
cmake -S "$root" -B "$build" -G Ninja -DLV_BENCH="$(onoff "${LV_BENCH:-}")" -DLV_FUZZ="$(onoff "${LV_FUZZ:-}")" "$@"
cmake --build "$build" --parallel "$(nproc)"
