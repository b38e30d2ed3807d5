# What the script tests of the tools share (sourced): running a check on a made-up tree and
# judging its exit status and report, with one "ok" or "not ok" line a case and a count at the end.
passed=0
failed=0

# judge_case NAME EXPECT(pass|fail) TEXT CHECK TREE: runs `bash CHECK TREE`; the case holds when
# it passes or fails as expected and its output holds TEXT (when given).
judge_case() {
    local name="$1" expect="$2" text="$3" check="$4" tree="$5"
    local out status
    out="$(bash "$check" "$tree" 2>&1)"
    status=$?
    local ok=1
    if [[ $expect == pass && $status -ne 0 ]] || [[ $expect == fail && $status -eq 0 ]]; then
        ok=0
    fi
    if [[ -n "$text" && "$out" != *"$text"* ]]; then
        ok=0
    fi
    if ((ok)); then
        echo "ok - $name"
        passed=$((passed + 1))
    else
        echo "not ok - $name (exit $status, expected to $expect, looked for: $text)"
        printf '%s\n' "$out" | sed 's/^/    /'
        failed=$((failed + 1))
    fi
}

# The count; fails when a case did.
finish_cases() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
