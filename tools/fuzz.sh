#!/usr/bin/env bash
# Builds the fuzz tree and runs libFuzzer on each fuzz entry, all at once.
#   bash tools/fuzz.sh [SECONDS] [TARGET...]
# SECONDS (default 600) is each target's run time; TARGET names a fuzz entry (fuzz_wire, ...), all
# of them when none is given. The tree builds into build-fuzz (or $LV_BUILD_DIR) with clang, every
# library carrying coverage counters, AddressSanitizer and UBSan (-DLV_FUZZ=ON).
#
# Each target starts from its kept corpus (tests/fuzz/<target>/corpus), its crash inputs and its
# seeds. Afterwards the inputs that reach new code are merged into the kept corpus, which stays
# minimal: it is rebuilt from the seeds, the old corpus and the new inputs, keeping only what adds
# coverage beyond the seeds. A crash is copied to tests/fuzz/<target>/crashes/, where the CTest
# fuzz entries replay it in every build: fix the fault and commit the input with the fix.
#
# One line per target: edges covered, executions, corpus files, and "clean" or the crash with its
# reproducer. The exit status is 1 when any target crashed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD_DIR:-$root/build-fuzz}"
seconds=600
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
    seconds="$1"
    shift
fi
wanted=("$@")

LV_FUZZ=1 bash "$root/tools/setup.sh"
export CC=clang-14 CXX=clang++-14
cmake -S "$root" -B "$build" -G Ninja -DLV_FUZZ=ON -DLV_BENCH=OFF >/dev/null

# name|executable|seed,seed...
declare -A exe seeds
names=()
while IFS='|' read -r name file seedlist; do
    [[ -n "$name" ]] || continue
    exe[$name]="$file"
    seeds[$name]="$seedlist"
    names+=("$name")
done <"$build/fuzz-targets.txt"
if ((${#wanted[@]})); then
    for t in "${wanted[@]}"; do
        [[ -n "${exe[$t]:-}" ]] || { echo "fuzz: no fuzz entry $t (have: ${names[*]})" >&2; exit 2; }
    done
    names=("${wanted[@]}")
fi

targets=()
for t in "${names[@]}"; do targets+=("${t}_libfuzzer"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
# Seeds that tests make from FFmpeg-encoded clips (video and MP4) come from their CTest fixtures.
(cd "$build" && ctest -R '_fuzz_seeds$' --output-on-failure >/dev/null)

work="$build/fuzz-work"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"

run_one() {
    local t="$1" dir="$work/$1" kept="$root/tests/fuzz/$1"
    rm -rf "$dir"
    mkdir -p "$dir/new" "$dir/seeds" "$dir/artifacts" "$kept/corpus"
    local s
    IFS=',' read -r -a list <<<"${seeds[$t]}"
    for s in "${list[@]}"; do
        [[ -f "$s" ]] && cp "$s" "$dir/seeds/"
    done
    local inputs=("$dir/new" "$kept/corpus" "$dir/seeds")
    [[ -d "$kept/crashes" ]] && inputs+=("$kept/crashes")
    # New inputs go to the first folder; the kept corpus is only rewritten by the merge below.
    "${exe[$t]}" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/" "${inputs[@]}" >"$dir/run.log" 2>&1 || true

    # Does any new input reach an edge that the seeds and the kept corpus do not? (Hit counts are
    # left out, so the corpus stays a few inputs per edge.) Only then is the corpus rebuilt, from
    # the seeds, the old corpus and the new inputs, keeping what adds to the seeds; an unchanged
    # corpus is left as it is.
    local merge=("${exe[$t]}" -merge=1 -use_counters=0 -timeout=60 -rss_limit_mb=2048)
    mkdir -p "$dir/known" "$dir/merged"
    cp -r "$dir/seeds/." "$kept/corpus/." "$dir/known/"
    "${merge[@]}" "$dir/known" "$dir/new" >"$dir/merge-check.log" 2>&1 || true
    if ! grep -qE "MERGE-OUTER: 0 new files" "$dir/merge-check.log"; then
        cp -r "$dir/seeds/." "$dir/merged/"
        "${merge[@]}" "$dir/merged" "$kept/corpus" "$dir/new" >"$dir/merge.log" 2>&1 || true
        if grep -q "MERGE-OUTER: .* new files" "$dir/merge.log"; then
            for s in "$dir"/seeds/*; do
                [[ -e "$s" ]] && rm -f "$dir/merged/$(basename "$s")"
            done
            rm -rf "$kept/corpus"
            mkdir -p "$kept/corpus"
            cp -r "$dir/merged/." "$kept/corpus/"
        fi
    fi

    local cov execs corpus result crash
    cov="$(grep -o 'cov: [0-9]*' "$dir/run.log" | tail -1 | awk '{print $2}')"
    execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/run.log" | awk '{print $2}')"
    corpus="$(find "$kept/corpus" -type f | wc -l)"
    # Slow inputs are reported by libFuzzer but are not faults; crashes, leaks, timeouts and
    # running out of memory are.
    crash="$(find "$dir/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) |
        head -1)"
    if [[ -n "$crash" ]]; then
        mkdir -p "$kept/crashes"
        cp "$crash" "$kept/crashes/"
        # What went wrong and the first frame of this tree that it happened in.
        local what where
        what="$(grep -m1 -oE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer): [a-z-]+( [a-z-]+)?|runtime error: .*' \
            "$dir/run.log" | sed -E 's/^ERROR: //; s/ on$//' || true)"
        where="$(grep -m1 -oE "#[0-9]+ 0x[0-9a-f]+ in .* $root/[^ ]+" "$dir/run.log" |
            sed -E "s|#[0-9]+ 0x[0-9a-f]+ in ||; s|$root/||" || true)"
        what="${what:-fault}${where:+ in $where}"
        result="CRASH ($what) reproducer ${kept#"$root"/}/crashes/$(basename "$crash"), log ${dir}/run.log"
    else
        result="clean"
    fi
    printf '%-28s edges %6s  execs %10s  corpus %5s  %s\n' "$t" "${cov:-?}" "${execs:-?}" "$corpus" "$result" \
        >"$dir/summary"
}

pids=()
for t in "${names[@]}"; do
    run_one "$t" &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

status=0
for t in "${names[@]}"; do
    cat "$work/$t/summary" 2>/dev/null || { echo "$t: no result"; status=1; }
    grep -q CRASH "$work/$t/summary" 2>/dev/null && status=1
done
exit $status
