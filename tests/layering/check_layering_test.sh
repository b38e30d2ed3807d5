#!/usr/bin/env bash
# The layering check against made-up trees: a docs/layers.md with a "Layers:" line and a few sources in a
# temporary folder, one tree per case. Each case gives the includes as "file:header" pairs, whether
# the check must pass, and a text its report must hold.
#
#   bash check_layering_test.sh PATH/TO/check-layering.sh
set -uo pipefail
check="${1:?usage: check_layering_test.sh PATH/TO/check-layering.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

layers='Layers: low < a b c < top'

source "$(dirname "${BASH_SOURCE[0]}")/../script_cases.sh"
# run_case NAME EXPECT(pass|fail) TEXT INCLUDE...
run_case() {
    local name="$1" expect="$2" text="$3"
    shift 3
    local tree="$work/$name"
    mkdir -p "$tree"/{low,a,b,c,top,docs}
    printf '# made-up tree\n\n%s\n' "$layers" >"$tree/docs/layers.md"
    # every folder has a header of its own, so any include between them resolves
    for dir in low a b c top; do
        printf '#pragma once\n' >"$tree/$dir/$dir.h"
    done
    local pair file header
    for pair in "$@"; do
        file="${pair%%:*}"
        header="${pair#*:}"
        printf '#include "%s"\n' "$header" >>"$tree/$file"
    done
    judge_case "$name" "$expect" "$text" "$check" "$tree"
}

# Downward and sideways includes without a circle pass.
run_case acyclic pass "every include points down and no folders include each other" \
    "a/a.cpp:low/low.h" "b/b.cpp:a/a.h" "c/c.cpp:b/b.h" "top/top.cpp:c/c.h" "top/top.cpp:a/a.h"
# Two folders of one layer including each other fail, each edge named with the include behind it.
run_case circle_in_one_layer fail "circle of includes: a -> b -> a: a/a.cpp:1 (b/b.h); b/b.cpp:1 (a/a.h)" \
    "a/a.cpp:b/b.h" "b/b.cpp:a/a.h" "a/a.cpp:low/low.h"
# A circle through three folders is found and reported once.
run_case circle_of_three fail "circle of includes: a -> b -> c -> a:" \
    "a/a.cpp:b/b.h" "b/b.h:c/c.h" "c/c.cpp:a/a.h"
# A header including one of a lower layer that includes it back: the upward include and the circle.
run_case circle_across_layers fail "circle of includes: a -> low -> a:" \
    "a/a.cpp:low/low.h" "low/low.cpp:a/a.h"
# An include that points up fails without any circle.
run_case upward fail "low/low.cpp:1: includes top/top.h: low may not include top (a higher layer)" \
    "low/low.cpp:top/top.h"
# The acyclic case again with a relative include beside the file.
run_case relative_include pass "" "b/b.cpp:../a/a.h" "a/a.cpp:a.h"

finish_cases
