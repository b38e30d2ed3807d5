#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client.
#   LV_DEMO=0  no simulated cameras. Otherwise, when the database holds no device, four simulated
#              cameras (two P2P behind a P2P server simulator on UDP 32100, two by address) are
#              started and enrolled with automatic play on; later starts bring their simulators
#              back. The simulators live as long as the client.
# Without a display the client runs under Xvfb, and a screenshot is written every few seconds to
# the file whose path is printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ "${LV_RUN_SKIP_BUILD:-0}" == 0 ]]; then
    bash "$root/tools/setup.sh"
    bash "$root/tools/build.sh"
fi
bin="${LV_BIN_DIR:-$root/build/bin}"
appdir="${LV_APP_DIR:-$bin}"  # the program's folder: the executable with Res and Data beside it
app="$appdir/lumivant"
if [[ ! -x "$app" ]]; then
    echo "run: the client is not built ($app is missing)" >&2
    exit 1
fi

source "$root/tools/demo.sh"
xvfb_pid=""
shot_pid=""
cleanup() {
    [[ -n "$shot_pid" ]] && kill "$shot_pid" 2>/dev/null || true
    demo_stop
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM  # until the client runs

if [[ "${LV_DEMO:-1}" != 0 ]]; then
    demo_start "$appdir" "$bin" "$appdir/Data/demo" || echo "run: no simulated cameras" >&2
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    # (an X server on a display number of its own: tools/xvfb.sh)
    source "$root/tools/xvfb.sh"
    if ! xvfb_start 1280x800x24 /dev/null; then
        echo "run: Xvfb did not start" >&2
        exit 1
    fi
    shot="${LV_SCREENSHOT:-$appdir/lumivant-screen.png}"
    echo "run: no display; the client runs under Xvfb $DISPLAY, a screenshot every 5 s goes to $shot"
    (
        while kill -0 "$xvfb_pid" 2>/dev/null; do
            timeout 30 ffmpeg -v error -y -f x11grab -video_size 1280x800 -i "$DISPLAY" -frames:v 1 "$shot.tmp.png" &&
                mv "$shot.tmp.png" "$shot"
            sleep 5
        done
    ) &
    shot_pid=$!
fi

# The client in the background, so that an interrupt reaches this script at once: it is passed on
# to the client, and the simulators are stopped once the client has ended.
set +e
"$app" "$@" &
app_pid=$!
trap 'kill -TERM "$app_pid" 2>/dev/null' INT TERM
while :; do
    wait "$app_pid"
    rc=$?
    kill -0 "$app_pid" 2>/dev/null || break
done
exit "$rc"
