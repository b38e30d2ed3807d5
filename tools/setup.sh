#!/usr/bin/env bash
# Installs the Debian 12 packages of tools/packages.txt that are not installed yet; packages that
# only the benchmarks or the libFuzzer build need come with LV_BENCH=1 or LV_FUZZ=1.
# Idempotent: when everything is present it only runs one dpkg query.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

on() { [[ -n "${1:-}" && "$1" != 0 ]]; }
options=()
on "${LV_BENCH:-}" && options+=(bench)
on "${LV_FUZZ:-}" && options+=(fuzz)
mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" |
    awk -v opts=" ${options[*]:-} " 'NF == 1 || (NF > 1 && index(opts, " " $2 " ")) {print $1}')
# One query for all of them (a package dpkg does not know is left out of its answer).
declare -A installed=()
while read -r pkg status; do
    [[ "$status" == "installed" ]] && installed[$pkg]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for pkg in "${wanted[@]}"; do
    [[ -n "${installed[$pkg]+x}" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
    echo "setup: all ${#wanted[@]} packages present"
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run as root to install them" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Packages that bring a service (the web servers the tests start themselves) must not start it on
# install: two of them would compete for port 80 and fail the installation.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod 755 "$policy"
    trap 'rm -f "$policy"' EXIT
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
