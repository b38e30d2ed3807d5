#!/usr/bin/env bash
# Runs a command on an X server of its own and ends the server with it:
#
#   on_display.sh COMMAND [ARGS...]
#
# The server (tools/xvfb.sh) takes a display number no other server holds, so two tests (or two
# test runs) starting at the same moment never share or take each other's display, and it never
# resets, so no client of the command is dropped between two others. The command starts once the
# server listens. Every wait is bounded. The exit status is the command's; 1 when no server could be
# started.
set -uo pipefail
(($# > 0)) || { echo "on_display: no command" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "on_display: Xvfb is missing" >&2; exit 1; }

tmp="$(mktemp -d /tmp/lv-display-XXXXXX)"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2> /dev/null
        # Bounded: a server that ignores TERM for 5 s is killed.
        for _ in $(seq 50); do kill -0 "$xvfb_pid" 2> /dev/null || break; sleep 0.1; done
        kill -KILL "$xvfb_pid" 2> /dev/null
        wait "$xvfb_pid" 2> /dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
if ! xvfb_start 1280x1024x24 "$tmp/xvfb.log"; then
    echo "on_display: Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
number="${DISPLAY#:}"
end=$((SECONDS + 60))
# The number is written once the server listens; its socket is there to prove it.
until [[ -S /tmp/.X11-unix/X$number ]]; do
    if ! kill -0 "$xvfb_pid" 2> /dev/null || ((SECONDS >= end)); then
        echo "on_display: Xvfb on $DISPLAY does not listen:" >&2
        cat "$tmp/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done

"$@" &
child=$!
# A TERM from CTest (its time limit) reaches the command too, then the server goes.
trap 'kill -TERM "$child" 2> /dev/null; wait "$child"; exit 143' TERM
trap 'kill -INT "$child" 2> /dev/null; wait "$child"; exit 130' INT
wait "$child"
exit $?
