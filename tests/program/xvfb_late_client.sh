#!/usr/bin/env bash
# The X server of the window tests and program scenarios (tools/xvfb.sh) keeps a client that
# connects in the moment its last other client leaves. The server is stopped while one client
# leaves and the next connects, so that it sees both at once, as on a loaded machine; a server
# that resets when its last client leaves drops the new one ("Can't open display").
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "xvfb test: $tool is missing" >&2; exit 1; }
done
tmp="$(mktemp -d /tmp/lv-xvfb-XXXXXX)"
xvfb_pid="" holder=""
cleanup() {
    [[ -n "$holder" ]] && kill "$holder" 2> /dev/null
    if [[ -n "$xvfb_pid" ]]; then
        kill -CONT "$xvfb_pid" 2> /dev/null
        kill "$xvfb_pid" 2> /dev/null
        wait "$xvfb_pid" 2> /dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

source "$root/tools/xvfb.sh"
xvfb_start 640x480x24 "$tmp/xvfb.log" || { cat "$tmp/xvfb.log" >&2; exit 1; }
end=$((SECONDS + 60))
until xdotool getmouselocation > /dev/null 2>&1; do
    ((SECONDS < end)) || { echo "xvfb test: no client reaches $DISPLAY" >&2; exit 1; }
    sleep 0.05
done

# has_socket PID: the process holds a socket (its connection to the server)
has_socket() { find "/proc/$1/fd" -lname 'socket:*' 2> /dev/null | grep -q .; }

fails=0
for round in 1 2 3; do
    # one client connected (it waits for a window that never comes)
    xdotool search --sync --name "no such window $round" > /dev/null 2>&1 &
    holder=$!
    until has_socket "$holder"; do
        ((SECONDS < end)) || { echo "xvfb test: the first client did not connect" >&2; exit 1; }
        sleep 0.05
    done
    sleep 0.2  # (its set-up answered, so that it counts as a client: it now polls for the window)
    kill -STOP "$xvfb_pid"
    kill "$holder"
    wait "$holder" 2> /dev/null
    holder=""
    # the next client connects while the server has not yet seen the first one leave
    xdotool getmouselocation > "$tmp/late.txt" 2>&1 &
    late=$!
    until has_socket "$late" || ! kill -0 "$late" 2> /dev/null || ((SECONDS >= end)); do sleep 0.02; done
    sleep 0.2  # (its connection queued at the stopped server)
    kill -CONT "$xvfb_pid"
    until ! kill -0 "$late" 2> /dev/null || ((SECONDS >= end)); do sleep 0.05; done
    kill "$late" 2> /dev/null
    if wait "$late"; then
        echo "ok   round $round: the late client is served"
    else
        echo "FAIL round $round: the late client was dropped: $(head -1 "$tmp/late.txt")"
        fails=$((fails + 1))
    fi
done
((fails == 0))
