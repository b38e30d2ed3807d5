#!/usr/bin/env bash
# Lists each top-level folder's includes of other top-level folders and checks them against the
# line of docs/layers.md that starts with "Layers:". Layers are separated by "<", lowest first; a folder may
# include headers of its own folder, of the other folders of its layer, and of every lower layer.
# An include that points up, a source folder the line does not name, or a circle of includes
# between folders (also between folders of one layer: a includes b, b includes a) fails the check.
#
#   bash tools/check-layering.sh [TREE]   prints "folder -> folder (count)" lines, then the verdict;
#                                         TREE is the tree to check (this repository by default)
set -euo pipefail
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$root"

line="$(grep -m1 '^Layers:' docs/layers.md 2>/dev/null || true)"
if [[ -z "$line" ]]; then
    echo "check-layering: docs/layers.md has no line starting with 'Layers:'" >&2
    exit 2
fi

# Layer number of every folder the line names.
declare -A layer=()
n=0
IFS='<' read -r -a groups <<<"${line#Layers:}"
for group in "${groups[@]}"; do
    for folder in $group; do
        folder="${folder//\`/}"
        layer[$folder]=$n
    done
    n=$((n + 1))
done

# The folder of the project that an include names (in $target), or nothing for system and generated
# headers. Quoted includes resolve like the compiler sees them: beside the including file, then from
# the top of the tree, then (tests and benchmarks only) from tests/.
resolve() {
    local from="$1" inc="$2" top="$3" path=""
    if [[ -e "${from%/*}/$inc" ]]; then
        path="${from%/*}/$inc"
        [[ "$inc" == *../* ]] && path="$(realpath -m --relative-to="$root" "$path")"
    elif [[ -e "$inc" ]]; then
        path="$inc"
    elif [[ ($top == tests || $top == bench) && -e "tests/$inc" ]]; then
        path="tests/$inc"
    fi
    target="${path%%/*}"
}

declare -A count=()
declare -A example=()   # "a -> b": the first include that makes the edge, for the circle report
bad=()
unknown=()
files=()
while IFS= read -r file; do
    top="${file%%/*}"
    [[ "$top" == "$file" ]] && continue
    if [[ -z "${layer[$top]+x}" ]]; then
        unknown+=("$top")
        continue
    fi
    files+=("$file")
done < <(find . -path './.*' -prune -o -path './build*' -prune -o -type f \
             \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -print |
             sed 's#^\./##' | sort)

# Every quoted include of those files, in one pass: "file:line:header" (sources have no ':' in
# their paths here).
while IFS=: read -r file lineno inc; do
    top="${file%%/*}"
    resolve "$file" "$inc" "$top"
    [[ -z "$target" || "$target" == "$top" ]] && continue
    count["$top -> $target"]=$((${count["$top -> $target"]:-0} + 1))
    [[ -z "${example["$top -> $target"]+x}" ]] && example["$top -> $target"]="$file:$lineno ($inc)"
    if [[ -z "${layer[$target]+x}" ]]; then
        bad+=("$file:$lineno: includes $inc from $target, a folder the layering line does not name")
    elif ((layer[$target] > layer[$top])); then
        bad+=("$file:$lineno: includes $inc: $top may not include $target (a higher layer)")
    fi
done < <(((${#files[@]})) && printf '%s\0' "${files[@]}" |
             xargs -0 grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
             sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2:\3/')

for key in "${!count[@]}"; do
    echo "$key (${count[$key]})"
done | sort

# Circles: from each folder, a breadth-first walk along the includes; reaching the folder again
# closes the shortest circle through it. A circle is reported once, whichever folder it starts at.
declare -A next=()
for key in "${!count[@]}"; do
    next["${key%% -> *}"]+="${key##* -> } "
done
circles=()
declare -A reported=()
for start in $(printf '%s\n' "${!next[@]}" | sort); do
    unset prev
    declare -A prev=()
    queue=()
    for n in ${next[$start]}; do
        prev[$n]=$start
        queue+=("$n")
    done
    while ((${#queue[@]})) && [[ -z "${prev[$start]+x}" ]]; do
        n="${queue[0]}"
        queue=("${queue[@]:1}")
        for m in ${next[$n]:-}; do
            if [[ -z "${prev[$m]+x}" ]]; then
                prev[$m]=$n
                queue+=("$m")
            fi
        done
    done
    [[ -z "${prev[$start]+x}" ]] && continue
    path=("$start")
    cur="${prev[$start]}"
    while [[ "$cur" != "$start" ]]; do
        path=("$cur" "${path[@]}")
        cur="${prev[$cur]}"
    done
    path=("$start" "${path[@]}")   # start -> ... -> start
    members="$(printf '%s\n' "${path[@]:1}" | sort | tr '\n' ' ')"
    [[ -n "${reported[$members]+x}" ]] && continue
    reported[$members]=1
    text="circle of includes: $(printf '%s -> ' "${path[@]:0:${#path[@]}-1}")$start:"
    for ((i = 0; i + 1 < ${#path[@]}; i++)); do
        text+=" ${example["${path[i]} -> ${path[i+1]}"]};"
    done
    circles+=("${text%;}")
done

status=0
if ((${#unknown[@]})); then
    for top in $(printf '%s\n' "${unknown[@]}" | sort -u); do
        echo "check-layering: folder $top holds sources but the layering line (docs/layers.md) does not name it" >&2
    done
    status=1
fi
if ((${#bad[@]})); then
    printf '%s\n' "${bad[@]}" >&2
    status=1
fi
if ((${#circles[@]})); then
    printf 'check-layering: %s\n' "${circles[@]}" >&2
    status=1
fi
if ((status == 0)); then
    echo "check-layering: every include points down and no folders include each other (${line#Layers: })"
else
    echo "check-layering: failed against: $line" >&2
fi
exit $status
