#!/usr/bin/env bash
# The link check against made-up trees: a README.md and docs pages in a temporary folder, one tree
# per case. Each case gives the pages as "path=text" pairs, whether the check must pass, and a text
# its report must hold.
#
#   bash check_links_test.sh PATH/TO/check-links.sh
set -uo pipefail
check="${1:?usage: check_links_test.sh PATH/TO/check-links.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../script_cases.sh"
# run_case NAME EXPECT(pass|fail) TEXT PAGE=CONTENT...
run_case() {
    local name="$1" expect="$2" text="$3"
    shift 3
    local tree="$work/$name"
    mkdir -p "$tree/docs"
    local pair
    for pair in "$@"; do
        mkdir -p "$(dirname "$tree/${pair%%=*}")"
        printf '%b\n' "${pair#*=}" >"$tree/${pair%%=*}"
    done
    judge_case "$name" "$expect" "$text" "$check" "$tree"
}

# Pages, a picture, a folder, headings of this page and of another, and URLs all resolve.
run_case good pass "5 relative links, none broken" \
    "README.md=# Top\n\nSee [layers](docs/layers.md#the-layers), ![shot](docs/shot.png \"Live\"), [tools](tools),\n[here](#top) and [the web](https://example.org)." \
    "docs/layers.md=# The layers\n\nBack to the [README](../README.md)." \
    "docs/shot.png=png" "tools/x.sh=x"
# A missing page is named with its page and line.
run_case missing_page fail "README.md:3: docs/gone.md: no such file" \
    "README.md=# Top\n\n[gone](docs/gone.md)"
# A link between docs pages resolves from the linking page's folder.
run_case docs_relative fail "docs/a.md:1: docs/b.md: no such file" \
    "README.md=[a](docs/a.md)" "docs/a.md=[b](docs/b.md)" "docs/b.md=b"
# A heading that is not there fails, on this page and on another.
run_case missing_heading fail 'README.md:1: docs/a.md#nothing: no heading "#nothing" there' \
    "README.md=[a](docs/a.md#nothing) [self](#top)\n# Top" "docs/a.md=# Something"
# Links in code are not links.
run_case code_is_no_link pass "0 relative links" \
    "README.md=\`[x](nowhere)\`\n\n    [y](nowhere)\n\n\`\`\`\n[z](nowhere)\n\`\`\`"

finish_cases
