#!/usr/bin/env bash
# The device manager's fleet soak, ten minutes in a ThreadSanitizer build: 36 camsim cameras (30
# P2P, 6 reached by address) stored in the database and run by the device manager while random
# starts and stops of live video and audio, reconnects and recordings go on; a watchdog ends the
# run when one operation passes its bound (a deadlock). Every recording must read back as video.
#
#   bash bench/devmgr_soak/soak.sh            (as root: the test makes its own network namespace)
#   LV_SOAK_SECONDS=N   another length;  LV_SOAK_SEED=N   a given random sequence
#   LV_BUILD_DIR=DIR    the ThreadSanitizer build folder (default build-tsan)
#   LV_SOAK_TSAN=0      a plain build instead (default folder build): the memory line without the
#                       sanitizer's own shadow memory and a run several times as busy
#
# The samples taken through the run (connected cameras and resident memory, every 30 s) come
# first; the last line prints the figures: the run's counts, the resident memory after the first
# minute and at the end (growth_mib), the ThreadSanitizer reports of the program and of its camsim
# helpers, and the result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tsan=ON
[[ ${LV_SOAK_TSAN:-1} != 0 ]] || tsan=OFF
if [[ $tsan == ON ]]; then
    build="${LV_BUILD_DIR:-$root/build-tsan}"
else
    build="${LV_BUILD_DIR:-$root/build}"
fi
seconds="${LV_SOAK_SECONDS:-600}"

cmake -S "$root" -B "$build" -G Ninja -DLV_TSAN="$tsan" -DLV_BENCH=OFF -DLV_FUZZ=OFF >/dev/null
cmake --build "$build" --parallel 4 --target test_devmgr_soak camsim lv_seed_db >/dev/null

reports="$(mktemp -d)"
out="$reports/soak.out"
trap 'rm -rf "$reports"' EXIT
export TSAN_OPTIONS="suppressions=$root/tests/liveview/tsan-qt.supp:log_path=$reports/tsan:halt_on_error=0"
status=0
LV_SOAK_SECONDS="$seconds" LV_BINARY_DIR="$build" LV_SOURCE_DIR="$root" \
    "$build/bin/test_devmgr_soak" >"$out" 2>&1 || status=$?

# A log file counts as a report when ThreadSanitizer wrote a warning into it; the program's own
# log is told apart from those of the camsim processes it started.
pid_reports=0
helper_reports=0
for f in "$reports"/tsan.*; do
    [[ -e $f ]] || continue
    grep -q 'WARNING: ThreadSanitizer' "$f" || continue
    if grep -q 'test_devmgr_soak' "$f"; then
        pid_reports=$((pid_reports + $(grep -c 'WARNING: ThreadSanitizer' "$f")))
    else
        helper_reports=$((helper_reports + $(grep -c 'WARNING: ThreadSanitizer' "$f")))
    fi
    echo "== $f" >&2
    cat "$f" >&2
done
grep -E '^soak: watchdog|^\[  FAILED|Failure' "$out" >&2 || true
grep -E '^soak( sample)?: ' "$out" || true
figures="$(grep '^soak figures:' "$out" | tail -n 1 || true)"
[[ -n $figures ]] || figures="soak figures: none (the run ended early; see above)"
result=ok
((status == 0 && pid_reports == 0)) || result=FAILED
echo "$figures tsan_reports=$pid_reports camsim_tsan_reports=$helper_reports exit=$status result=$result"
[[ $result == ok ]]
