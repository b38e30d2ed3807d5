#!/usr/bin/env bash
# The whole program under Xvfb, driven from outside: a program folder of its own (a copy of the
# executable with Res beside it and a fresh Data/ from the installed database; a private home and
# runtime folder), an X server with GLX, the simulated cameras of the demo start, the program as a
# process, input through xdotool and close requests through x-close, and a screenshot at each step
# in build/test-artifacts/program_<scenario>/.
#
#   program_xvfb.sh SCENARIO     start | instance | login | lock | close | demo
#
# Every wait is bounded. Without Xvfb or xdotool the test fails under CI (or LV_NO_SKIP=1) and is
# skipped (exit 77) otherwise.
set -uo pipefail
scenario="${1:?scenario}"
# In a sanitizer build the program runs on a display whose drivers are unloaded before the leak
# check, leaving blocks no suppression can name: leak checking is left out, as for the other
# programs on a display (every other check stays on, and the exit codes stay the program's own).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${LV_BINARY_DIR:?LV_BINARY_DIR}"
bin="$build/bin"
art="$build/test-artifacts/program_$scenario"
rm -rf "$art"
mkdir -p "$art"

skip_or_fail() {
    echo "program test: $*" >&2
    if [[ -n "${CI:-}" || "${LV_NO_SKIP:-0}" != 0 ]]; then exit 1; fi
    exit 77
}
for tool in Xvfb xdotool ffmpeg python3; do
    command -v "$tool" > /dev/null || skip_or_fail "$tool is missing"
done

fails=0
check() {  # check DESCRIPTION COMMAND...
    local what="$1"
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; fails=$((fails + 1)); fi
}

# Polls a condition on a monotonic bound: wait_until SECONDS COMMAND...
wait_until() {
    local limit="$1"
    shift
    local end=$((SECONDS + limit))
    while ! "$@"; do
        ((SECONDS >= end)) && return 1
        sleep 0.2
    done
}

# ---- The program folder, X server and simulated cameras
tmp="$(mktemp -d /tmp/lv-program-XXXXXX)"
app="$tmp/app"
mkdir -p "$app/Data" "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$bin/lumivant" "$app/"
cp -r "$bin/Res" "$app/Res"
cp "$bin/Data/db_lumivant.db" "$app/Data/"
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/home/.config"
unset XDG_DOCUMENTS_DIR QT_QPA_PLATFORM

source "$src/tools/demo.sh"
pids=()
xvfb_pid=""
cleanup() {
    local p
    for p in "${pids[@]}"; do kill -KILL "$p" 2> /dev/null; done
    demo_stop
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number: choosing one here and starting
# the server after would race with the other tests' X servers starting at the same time.
Xvfb -displayfd 3 -screen 0 1280x1024x24 +extension GLX -nolisten tcp 3> "$tmp/display" > "$art/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until 10 grep -q '[0-9]' "$tmp/display" || skip_or_fail "Xvfb did not start"
export DISPLAY=":$(tr -dc '0-9' < "$tmp/display")"
wait_until 10 xdotool getmouselocation > /dev/null 2>&1 || skip_or_fail "Xvfb did not start"

shot_n=0
shot() {  # shot NAME: the whole screen into the artifacts
    shot_n=$((shot_n + 1))
    ffmpeg -v error -y -f x11grab -video_size 1280x1024 -i "$DISPLAY" -frames:v 1 \
        "$art/$(printf %02d "$shot_n")_$1.png" < /dev/null
}

title="Lumivant   V1.0.2"
main_window() { xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | head -1; }
visible() { xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1; }
alive() { kill -0 "$1" 2> /dev/null; }
exited() { ! alive "$1"; }

# Clicks a point of a visible window given as fractions of its size: click_in NAME FX FY
click_in() {
    local w geo x y width height
    w="$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1)"
    [[ -n "$w" ]] || return 1
    geo="$(xdotool getwindowgeometry --shell "$w")"
    eval "$geo"
    x=$(python3 -c "print(int($X + $WIDTH * $2))")
    y=$(python3 -c "print(int($Y + $HEIGHT * $3))")
    xdotool mousemove --sync "$x" "$y" click 1
}
# The message box's two buttons (Ok left of Cancel, at the bottom right).
box_ok() { click_in Tips 0.52 0.72; }
box_cancel() { click_in Tips 0.82 0.72; }

start_app() {  # start_app LOGNAME: the program in its folder; sets app_pid
    (cd "$app" && exec ./lumivant) > "$art/$1.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
}
# The exit code of a child that ended (bounded wait) into $rc_out; 255 when it did not end in time.
# (Not in a command substitution: only this shell can wait for its children.)
wait_exit() {
    local pid="$1" limit="${2:-20}"
    rc_out=255
    wait_until "$limit" exited "$pid" || return 0
    wait "$pid"
    rc_out=$?
}
enrol() { "$bin/lv-enrol" "$app" "$@" > /dev/null; }
# A pixel of the last screenshot as rrggbb hex.
pixel() {
    ffmpeg -v error -i "$1" -vf "crop=1:1:$2:$3" -f rawvideo -pix_fmt rgb24 - < /dev/null | od -An -tx1 | tr -d ' \n'
}
# The hash the settings page would store, made independently with Python's hashlib.
password_hash() {
    python3 - "$1" <<'PY'
import base64, hashlib, os, sys
salt = os.urandom(16)
h = hashlib.pbkdf2_hmac("sha256", sys.argv[1].encode(), salt, 1000)
print("pbkdf2-sha256$1000$%s$%s" % (base64.b64encode(salt).decode(), base64.b64encode(h).decode()))
PY
}

# ---- Scenarios

scenario_start() {
    demo_start "$app" "$bin" "$tmp/demo" || return 1
    start_app first
    wait_until 90 visible "$title"
    check "the main window is mapped" visible "$title"
    local w
    w="$(main_window)"
    sleep 1
    shot started
    local geo
    geo="$(xdotool getwindowgeometry "$w" 2> /dev/null)"
    echo "$geo" > "$art/geometry.txt"
    check "1124 x 700" grep -q "Geometry: 1124x700" <<< "$geo"
    # (1280 - 1124) / 8 = 19, (1024 - 700) / 8 = 40
    check "placed at (19, 40)" grep -q "Position: 19,40" <<< "$geo"
    check "its title" [ "$(xdotool getwindowname "$w")" == "$title" ]
    check "four simulated cameras enrolled" [ "$("$bin/lv-enrol" "$app" --count)" == 4 ]
    # within the first automatic play run (10 s after showing) the cells show their cards
    sleep 14
    shot autoplay
    local last
    last="$(ls "$art"/*_autoplay.png | tail -1)"
    # Pixel probes in the four cells (the window at (19, 40), the cells in 2 x 2): the first P2P
    # card's yellow bar, the second's green bar, and the address cameras' grey picture (not black).
    check "cell 1 shows its card (yellow $(pixel "$last" 499 209))" color_is "$(pixel "$last" 499 209)" yellow
    check "cell 2 shows its card (green $(pixel "$last" 920 209))" color_is "$(pixel "$last" 920 209)" green
    check "cell 3 shows video ($(pixel "$last" 470 575))" color_is "$(pixel "$last" 470 575)" notblack
    check "cell 4 shows video ($(pixel "$last" 920 575))" color_is "$(pixel "$last" 920 575)" notblack
}

# color_is RRGGBB yellow|green|notblack
color_is() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    case "$2" in
    yellow) ((r > 150 && g > 150 && b < 110)) ;;
    green) ((g > 120 && r < 100 && b < 100)) ;;
    notblack) ((r + g + b > 20)) ;;
    esac
}

scenario_instance() {
    start_app first
    local first=$app_pid
    wait_until 90 visible "$title"
    check "first instance shows its window" visible "$title"
    start_app second
    local second=$app_pid
    wait_until 20 visible Tips
    shot running_already
    check "the second start shows the running-already box" visible Tips
    box_ok
    wait_exit "$second" 20
    check "the second start ends with 0 ($rc_out)" [ "$rc_out" == 0 ]
    check "the first is untouched" alive "$first"
    check "its window too" visible "$title"
    kill -KILL "$first"
    wait "$first" 2> /dev/null
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^$title\$' > /dev/null 2>&1"
    start_app third
    wait_until 90 visible "$title"
    shot after_kill
    check "after kill -9 of the first, the next start shows its window" visible "$title"
    check "and runs" alive "$app_pid"
}

# Types into the unlock dialog's password field (emptied first) and presses Ok or Cancel.
type_into_login() {  # type_into_login TEXT ok|cancel
    click_in Login 0.68 0.30 || return 1
    xdotool key ctrl+a BackSpace
    [[ -n "$1" ]] && xdotool type --delay 20 "$1"
    if [[ "$2" == ok ]]; then click_in Login 0.81 0.67; else click_in Login 0.57 0.67; fi
}
# The self-closing tip: one more visible window of the program than the dialog.
tip_shown() { (($(xdotool search --onlyvisible --classname lumivant 2> /dev/null | wc -l) >= 2)); }

scenario_login() {
    enrol --set bNeedLogin 1 --set sLoginPassword "$(password_hash 'Right Pw1')"
    start_app first
    wait_until 90 visible Login
    shot login_at_start
    check "the unlock dialog is shown" visible Login
    check "no main window before the password" bash -c "! xdotool search --onlyvisible --name '^$title\$' > /dev/null 2>&1"
    type_into_login 'right pw1' ok
    wait_until 3 tip_shown
    check "a wrong one shows the tip" tip_shown
    shot wrong_password
    check "and keeps the window hidden" bash -c "! xdotool search --onlyvisible --name '^$title\$' > /dev/null 2>&1"
    wait_until 5 bash -c "((\$(xdotool search --onlyvisible --classname lumivant | wc -l) < 2))"
    type_into_login 'Right Pw1' ok
    wait_until 10 visible "$title"
    shot right_password
    check "the right one shows the main window" visible "$title"
    check "and the dialog goes" bash -c "! xdotool search --onlyvisible --name '^Login$' > /dev/null 2>&1"
    kill -KILL "$app_pid"
    wait "$app_pid" 2> /dev/null
    # Cancel at start ends the program with 0
    start_app second
    wait_until 90 visible Login
    type_into_login '' cancel
    wait_exit "$app_pid" 20
    check "Cancel at start ends with 0 ($rc_out)" [ "$rc_out" == 0 ]
    shot after_cancel
}

# A point of the main window, in window coordinates: main_click X Y
main_click() {
    local w geo
    w="$(main_window)"
    [[ -n "$w" ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
}
login_hidden() { ! visible Login; }

scenario_lock() {
    enrol --set sLoginPassword "$(password_hash 'Lock Pw')"
    start_app first
    wait_until 90 visible "$title"
    sleep 2
    # the lock button (the fifth of the title bar) confirms with a box, then locks
    main_click 860 30
    wait_until 10 visible Tips
    shot lock_box
    check "locking confirms with a box" visible Tips
    click_in Tips 0.90 0.82  # its one button, Ok
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^Tips\$' > /dev/null 2>&1"
    # locked: a page button, a click on the page and a key bring the unlock dialog
    local where
    for where in "325 30" "600 400" "120 300"; do
        main_click $where
        wait_until 5 visible Login
        check "locked: a click at ($where) brings the unlock dialog" visible Login
        shot "locked_click_${where// /_}"
        click_in Login 0.57 0.67  # Cancel
        wait_until 5 login_hidden
    done
    xdotool key --window "$(main_window)" F5 2> /dev/null
    main_click 600 400
    wait_until 5 visible Login
    type_into_login 'lock pw' ok
    sleep 1
    check "a wrong password keeps the lock" visible Login
    type_into_login 'Lock Pw' ok
    wait_until 5 login_hidden
    check "the right one unlocks" login_hidden
    main_click 325 30
    sleep 1
    shot unlocked_playback
    check "unlocked: the page button acts without the dialog" login_hidden
}

scenario_close() {
    demo_start "$app" "$bin" "$tmp/demo" || return 1
    start_app first
    wait_until 90 visible "$title"
    local w
    w="$(main_window)"
    sleep 14  # the first automatic play: the cells stream when the close comes
    "$bin/x-close" "$w"
    wait_until 10 visible Tips
    shot quit_question
    check "a close request asks first" visible Tips
    box_cancel
    sleep 1
    check "Cancel keeps the window" visible "$title"
    check "and the program" alive "$app_pid"
    shot after_cancel
    "$bin/x-close" "$w"
    wait_until 10 visible Tips
    box_ok
    local t0=$SECONDS
    wait_exit "$app_pid" 40
    check "Ok ends the program with 0 ($rc_out, took $((SECONDS - t0)) s)" [ "$rc_out" == 0 ]
    shot after_close
}

# Any simulator of the demo start in this program folder still running (camsim by its files, the
# P2P server simulator by its key).
demo_running() {
    pgrep -f "$app/Data/demo" > /dev/null && return 0
    [[ -s "$app/Data/demo/key" ]] && pgrep -f -- "--key $(cat "$app/Data/demo/key")" > /dev/null
}
no_demo_running() { ! demo_running; }

scenario_demo() {
    # LV_DEMO=0 enrols nothing
    (LV_DEMO=0 LV_RUN_SKIP_BUILD=1 LV_BIN_DIR="$bin" LV_APP_DIR="$app" timeout -s TERM 15 \
        env -u DISPLAY bash "$src/tools/run.sh") > "$art/run_nodemo.log" 2>&1
    check "LV_DEMO=0 enrols nothing" [ "$("$bin/lv-enrol" "$app" --count)" == 0 ]
    # the first start enrols four simulated cameras; run.sh stops its simulators when the client ends
    local run
    (LV_RUN_SKIP_BUILD=1 LV_BIN_DIR="$bin" LV_APP_DIR="$app" LV_SCREENSHOT="$art/run_screen.png" \
        env -u DISPLAY bash "$src/tools/run.sh") > "$art/run_first.log" 2>&1 &
    run=$!
    pids+=("$run")
    wait_until 60 grep -q "no display" "$art/run_first.log"
    wait_until 30 bash -c "[ \"\$('$bin/lv-enrol' '$app' --count)\" == 4 ]"
    check "an empty database gets the four simulated cameras" [ "$("$bin/lv-enrol" "$app" --count)" == 4 ]
    check "bAutoPlay on" sqlite3 "$app/Data/db_lumivant.db" "select 1 from tab_sys_setting where set_key='bAutoPlay' and set_value='1';" 
    check "a screenshot path is printed" grep -q "screenshot every 5 s goes to" "$art/run_first.log"
    sleep 8
    local sims
    check "the simulators run" demo_running
    kill -TERM "$run"
    wait_until 30 exited "$run"
    sleep 1
    check "no simulator outlives the client" no_demo_running
    # the next start brings the simulators back
    (LV_RUN_SKIP_BUILD=1 LV_BIN_DIR="$bin" LV_APP_DIR="$app" LV_SCREENSHOT="$art/run_screen2.png" \
        env -u DISPLAY bash "$src/tools/run.sh") > "$art/run_second.log" 2>&1 &
    run=$!
    pids+=("$run")
    wait_until 30 grep -q "started the simulators of 4" "$art/run_second.log"
    check "the next start brings their simulators back" grep -q "started the simulators of 4" "$art/run_second.log"
    kill -TERM "$run"
    wait_until 30 exited "$run"
    sleep 1
    check "and stops them again" no_demo_running
}

"scenario_$scenario" || fails=$((fails + 1))
for p in "${pids[@]}"; do alive "$p" && kill -KILL "$p" 2> /dev/null; done
echo "program test $scenario: $fails failure(s); screenshots in $art"
# A failed run shows what the program and its helpers printed: on a CI machine the artefacts
# folder is gone once the run ends.
if ((fails != 0)); then
    for f in "$art"/*.log; do
        [[ -s $f ]] || continue
        echo "---- last lines of $(basename "$f")"
        tail -n 60 "$f"
    done
fi
((fails == 0))
