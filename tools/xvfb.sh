#!/usr/bin/env bash
# Sourced by the scripts that start an X server of their own (tests/on_display.sh, the program
# scenarios, tools/run.sh):
#
#   xvfb_start SCREEN LOG     e.g. xvfb_start 1280x1024x24 "$dir/xvfb.log"
#
# Sets xvfb_pid and exports DISPLAY; returns 1 when no server has started within 60 s (LOG says
# why). The server picks a free display itself and writes its number once it listens
# (-displayfd): a number chosen here and a server started after would race with other X servers
# starting at the same moment. The server never starts over (-noreset): by default an X server
# resets each time its last client leaves, and drops a client that connects in that moment ("could
# not connect to display"), as a program started right after a probe with xdotool was.
xvfb_start() {
    local screen="$1" log="$2" dfile n end=$((SECONDS + 60))
    dfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$screen" +extension GLX -nolisten tcp -noreset 3> "$dfile" > "$log" 2>&1 &
    xvfb_pid=$!
    until grep -q '^[0-9][0-9]*$' "$dfile" 2> /dev/null; do
        if ! kill -0 "$xvfb_pid" 2> /dev/null || ((SECONDS >= end)); then
            rm -f "$dfile"
            return 1
        fi
        sleep 0.05
    done
    n="$(tr -dc '0-9' < "$dfile")"
    rm -f "$dfile"
    export DISPLAY=":$n"
}
