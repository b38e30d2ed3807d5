#!/usr/bin/env bash
# Checks every relative link of README.md and docs/*.md: a Markdown link or image, [text](target)
# or ![text](target), whose target is no URL (http:, https:, mailto:) must name a file or folder
# that exists, relative to the page that links it; a "#part" must name a heading of the page it
# points to (GitHub's heading anchors: lower case, spaces as "-", punctuation dropped). Links in
# code (indented blocks, fenced blocks and `spans`) are not links.
#
#   bash tools/check-links.sh [TREE]   prints one line per broken link ("page:line: target: why")
#                                      and fails when there is one; TREE: this repository by default
set -euo pipefail
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$root"

pages=(README.md)
shopt -s nullglob
pages+=(docs/*.md)
shopt -u nullglob

# A page's text without its code: fenced blocks, indented blocks and `spans` become empty, so
# line numbers stay.
prose() {
    awk '
        /^[ \t]*(```|~~~)/ { fenced = !fenced; print ""; next }
        fenced || /^(    |\t)/ { print ""; next }
        { gsub(/`[^`]*`/, ""); print }
    ' "$1"
}

# The anchors of a page's headings, one a line.
anchors() {
    prose "$1" | sed -n 's/^#\{1,6\}[ \t]\{1,\}//p' | tr 'A-Z' 'a-z' \
        | sed -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

broken=0
checked=0
for page in "${pages[@]}"; do
    [[ -f "$page" ]] || continue
    dir="$(dirname "$page")"
    while IFS=: read -r line target; do
        target="${target%% *}"  # a title after the target ("file.md "Title"") is not part of it
        case "$target" in
            http://* | https://* | mailto:* | "") continue ;;
        esac
        checked=$((checked + 1))
        file="${target%%#*}"
        part=""
        [[ "$target" == *#* ]] && part="${target#*#}"
        if [[ -z "$file" ]]; then
            file="$page"
        else
            file="$dir/$file"
            if [[ ! -e "$file" ]]; then
                echo "$page:$line: $target: no such file" >&2
                broken=$((broken + 1))
                continue
            fi
        fi
        if [[ -n "$part" ]]; then
            if [[ ! -f "$file" || "$file" != *.md ]] || ! anchors "$file" | grep -qxF -- "$part"; then
                echo "$page:$line: $target: no heading \"#$part\" there" >&2
                broken=$((broken + 1))
            fi
        fi
    done < <(prose "$page" | grep -n -o '\]([^)]*)' | sed 's/^\([0-9]*\):\](\(.*\))$/\1:\2/')
done

if ((broken > 0)); then
    echo "check-links: $broken broken of $checked relative links" >&2
    exit 1
fi
echo "check-links: $checked relative links, none broken"
