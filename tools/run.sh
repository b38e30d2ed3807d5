#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
app="$root/build/bin/lumivant"
if [[ -x "$app" ]]; then
    exec "$app" "$@"
fi
echo "run: the client is not built yet; once it is, this starts $app"
