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
# In a ThreadSanitizer build the program (and the simulators) leave out what happens inside Qt,
# xcb, Mesa, glib and PulseAudio only (tests/program/tsan-program.supp); a report with our code in
# both stacks still ends the program with 66.
if grep -q '^LV_TSAN:BOOL=ON' "$build/CMakeCache.txt" 2> /dev/null; then
    export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$src/tests/program/tsan-program.supp"
fi
# Mesa's software renderer draws in the program's own thread: its worker threads (one a core) spend
# their time waiting on each other when tests share a few cores (a fifth less processor time for a
# scenario).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
bin="$build/bin"
art="$build/test-artifacts/program_$scenario"
rm -rf "$art"
mkdir -p "$art"

skip_or_fail() {
    echo "program test: $*" >&2
    if [[ -n "${CI:-}" || "${LV_NO_SKIP:-0}" != 0 ]]; then exit 1; fi
    exit 77
}
# (The system's Python, which the set-up installs packages for: a version manager's "python3" on
# the PATH can take ten times as long to start, and the scenarios start it for many probes.)
for tool in Xvfb xdotool ffmpeg /usr/bin/python3; do
    command -v "$tool" > /dev/null || skip_or_fail "$tool is missing"
done

# The scenarios with simulated cameras need UDP 32100 on 127.0.0.1, 127.0.0.3 and 127.0.0.4 (the P2P
# server simulator of the demo start). Each scenario runs in a network namespace of its own, with a
# loopback of its own, so that the scenarios run beside each other and beside any client or test
# run of another build tree on this machine. Its X server listens on an abstract socket, which is
# the namespace's own, and on a file in /tmp/.X11-unix, which is not: that folder is a fresh one of
# the scenario's own mount namespace, so that no X server outside is touched.
if [[ -z "${LV_PROGRAM_NETNS:-}" ]]; then
    unshare --net --mount true 2> /dev/null || skip_or_fail "cannot make a network namespace (needs root)"
    LV_PROGRAM_NETNS=1 exec unshare --net --mount bash "${BASH_SOURCE[0]}" "$@"
fi
ip link set lo up || skip_or_fail "cannot bring up the namespace's loopback"
# (on a machine that has never run an X server the folder is not there yet)
mkdir -p -m 1777 /tmp/.X11-unix && mount -t tmpfs -o mode=1777 lv-x11 /tmp/.X11-unix ||
    skip_or_fail "cannot give the X server a folder of its own"
case "$scenario" in
start | lock | close | drag | demo)
    source "$src/tools/demo.sh"
    demo_udp_free 32100 || { echo "program test: UDP 32100 is taken in the test's own namespace" >&2; exit 1; }
    ;;
esac

# Every step goes to trace.txt in the artefacts, with its time, where a step that hangs or takes
# long can be found.
exec {BASH_XTRACEFD}> "$art/trace.txt"
PS4='+ ${EPOCHREALTIME} '
set -x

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

# (a display number of its own; a server that never resets between two clients: tools/xvfb.sh)
source "$src/tools/xvfb.sh"
xvfb_start 1280x1024x24 "$art/xvfb.log" || skip_or_fail "Xvfb did not start"
wait_until 60 xdotool getmouselocation > /dev/null 2>&1 || skip_or_fail "Xvfb did not start"

shot_n=0
shot() {  # shot NAME: the whole screen into the artifacts
    shot_n=$((shot_n + 1))
    timeout 30 ffmpeg -v error -y -f x11grab -video_size 1280x1024 -i "$DISPLAY" -frames:v 1 \
        "$art/$(printf %02d "$shot_n")_$1.png" < /dev/null
}

title="Lumivant   V1.0.2"
# xdotool walks the window tree and gives up (exit 1) when a window it meets is destroyed meanwhile,
# which a starting program does with its hidden helper windows: a search that finds nothing is
# tried again twice within 0.2 s before it counts.
find_windows() {  # find_windows NAME_REGEX: the ids of the visible windows of that name
    local try out
    for try in 1 2 3; do
        out="$(xdotool search --onlyvisible --name "$1" 2> /dev/null)" && [[ -n "$out" ]] && {
            echo "$out"
            return 0
        }
        ((try < 3)) && sleep 0.1
    done
    return 1
}
main_window() { find_windows "^$title\$" | head -1; }
visible() { find_windows "^$1\$" > /dev/null; }
gone() { ! find_windows "^$1\$" > /dev/null; }  # gone NAME: no visible window of that name
alive() { kill -0 "$1" 2> /dev/null; }
exited() { ! alive "$1"; }

# Clicks a point of a visible window given as fractions of its size: click_in NAME FX FY
click_in() {
    local w geo x y width height
    w="$(find_windows "^$1\$" | head -1)"
    [[ -n "$w" ]] || return 1
    geo="$(xdotool getwindowgeometry --shell "$w")"
    eval "$geo"
    x=$(awk "BEGIN { print int($X + $WIDTH * $2) }")
    y=$(awk "BEGIN { print int($Y + $HEIGHT * $3) }")
    timeout 5 xdotool mousemove --sync "$x" "$y" > /dev/null 2>&1
    xdotool click 1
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
    /usr/bin/python3 - "$1" <<'PY'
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
    # the first automatic play run (10 s after showing) brings the cards into the cells and the
    # four rows to "Connected" (bounded: a loaded machine takes longer)
    wait_until 120 autoplay_shown
    shot autoplay
    local last
    last="$(ls "$art"/*_autoplay.png | tail -1)"
    # Pixel probes in the four cells (the window at (19, 40), the cells in 2 x 2): the first P2P
    # card's yellow bar, the second's green bar, and the address cameras' grey picture (not black).
    check "cell 1 shows its card (yellow $(pixel "$last" 499 209))" color_is "$(pixel "$last" 499 209)" yellow
    check "cell 2 shows its card (green $(pixel "$last" 920 209))" color_is "$(pixel "$last" 920 209)" green
    check "cell 3 shows video ($(pixel "$last" 470 575))" color_is "$(pixel "$last" 470 575)" notblack
    check "cell 4 shows video ($(pixel "$last" 920 575))" color_is "$(pixel "$last" 920 575)" notblack
    check "the four rows of the tree read \"Connected\" ($(connected_rows "$last") in its red)" \
        [ "$(connected_rows "$last")" == 4 ]
}

# The four cells and the tree as the first automatic play leaves them (a probe shot).
autoplay_shown() {
    probe_shot "$tmp/probe.png" || return 1
    color_is "$(pixel "$tmp/probe.png" 499 209)" yellow && color_is "$(pixel "$tmp/probe.png" 920 209)" green &&
        color_is "$(pixel "$tmp/probe.png" 470 575)" notblack && color_is "$(pixel "$tmp/probe.png" 920 575)" notblack &&
        [[ "$(connected_rows "$tmp/probe.png")" == 4 ]]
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
    wait_until 10 gone "$title"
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
    check "no main window before the password" gone "$title"
    type_into_login 'right pw1' ok
    wait_until 3 tip_shown
    check "a wrong one shows the tip" tip_shown
    shot wrong_password
    check "and keeps the window hidden" gone "$title"
    wait_until 5 bash -c "((\$(xdotool search --onlyvisible --classname lumivant | wc -l) < 2))"
    type_into_login 'Right Pw1' ok
    wait_until 10 visible "$title"
    shot right_password
    check "the right one shows the main window" visible "$title"
    check "and the dialog goes" gone Login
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
main_click() { move_in "$1" "$2" && xdotool click 1; }
login_hidden() { ! visible Login; }

# ---- The live page with the demo cameras, as the shots show it: the window at (19, 40), the grid of
# 2 x 2 cells right of the tree. Points below are in window coordinates.
cell_left=(231 678 231 678)  # the cells' top-left corners
cell_top=(61 61 380 380)
# A cell's control bar (shown while the pointer is in a cell with live video) and its PTZ arrows,
# relative to the cell: the record and talk buttons, the up and left arrows.
bar_record="89 303"
bar_talk="158 303"
arrow_up="222 13"
arrow_left="14 143"
# The tree's rows of the four cameras (thumbnail centres; the P2P group first, the rows in the
# order the tree sorts them: "Demo P2P 2" above "Demo P2P 1").
row_p2p1="80 214"
row_p2p2="80 164"

# Moves the pointer (bounded: xdotool's --sync waits for a pointer that may not move) to window
# coordinates: move_in X Y
move_in() {
    local w
    w="$(main_window)"
    [[ -n "$w" ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$w")"
    timeout 5 xdotool mousemove --sync $((X + $1)) $((Y + $2)) > /dev/null 2>&1
    return 0
}
# A point of cell N (0..3) in window coordinates: cell_point N "DX DY"
cell_point() {
    local d=($2)
    echo "$((cell_left[$1] + d[0])) $((cell_top[$1] + d[1]))"
}
# Enters cell N from outside (its control bar and arrows show on entering) and clicks a point of
# it: cell_click N "DX DY" [double]
cell_click() {
    move_in 5 5
    move_in $(cell_point "$1" "200 150")
    sleep 0.5
    move_in $(cell_point "$1" "$2")
    sleep 0.3
    if [[ "${3:-}" == double ]]; then xdotool click --repeat 2 --delay 80 1; else xdotool click 1; fi
}
# Drags with the first button from one window point to another in small steps, as a hand does
# (Qt starts a drag after a few pixels): drag_in "X0 Y0" "X1 Y1"
drag_in() {
    local a=($1) b=($2) i
    move_in "${a[0]}" "${a[1]}"
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        move_in $((a[0] + (b[0] - a[0]) * i / 10)) $((a[1] + (b[1] - a[1]) * i / 10))
        sleep 0.1
    done
    move_in $((b[0] + 2)) $((b[1] + 2))
    sleep 0.3
    xdotool mouseup 1
}

# A screen shot for probing only (not kept): probe_shot FILE
probe_shot() {
    timeout 30 ffmpeg -v error -y -f x11grab -video_size 1280x1024 -i "$DISPLAY" -frames:v 1 "$1" < /dev/null
}
# Cell N shows the test card of camera "Demo P2P 1" (its yellow bar) or "Demo P2P 2" (green), in
# the last probe shot: card_in N yellow|green
card_in() {
    local d
    case "$2" in yellow) d="249 108" ;; green) d="223 108" ;; esac
    local p=($(cell_point "$1" "$d"))
    color_is "$(pixel "$tmp/probe.png" $((19 + p[0])) $((40 + p[1])))" "$2"
}
not() { ! "$@"; }
shot_card_in() { probe_shot "$tmp/probe.png" && card_in "$@"; }
four_connected() { probe_shot "$tmp/probe.png" && (($(connected_rows "$tmp/probe.png") == 4)); }
# Waits (bounded) until the first two cells show their cards: wait_cards SECONDS
cards_shown() { probe_shot "$tmp/probe.png" && card_in 0 yellow && card_in 1 green; }
wait_cards() { wait_until "$1" cards_shown; }

# The rows of the tree whose status reads "Connected", counted by colour: that status alone is
# drawn in red (every other one in olive), so bands of red text in the status column of the tree,
# right of the thumbnails, are the connected rows. connected_rows FILE
connected_rows() {
    ffmpeg -v error -i "$1" -vf "crop=115:450:121:100" -f rawvideo -pix_fmt rgb24 - < /dev/null | /usr/bin/python3 -c '
import sys
data = sys.stdin.buffer.read()
w, h = 115, 450
rows = []
for y in range(h):
    line = data[y * w * 3:(y + 1) * w * 3]
    rows.append(any(line[i] > 150 and line[i + 1] < 90 and line[i + 2] < 90 for i in range(0, len(line), 3)))
bands, prev = 0, False
for r in rows:
    if r and not prev:
        bands += 1
    prev = r
print(bands)'
}

# camsim's request logs of the four cameras, in one text (every request the cameras received).
requests_now() { cat "$tmp/demo"/cam*.requests 2> /dev/null; }
# The record folder's files and sizes.
record_dir() { sqlite3 "$app/Data/db_lumivant.db" "select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"; }
records_now() { find "$(record_dir)" -type f -printf '%P %s\n' 2> /dev/null | sort; }
# A new request in camera N's log since a saved copy: new_request N COPY
new_request() { ! cmp -s "$tmp/demo/cam$1.requests" "$2"; }
# A recording (an MP4 file with data) in the record folder.
recording_file() { find "$(record_dir)" -type f -name '*.mp4' -size +1k 2> /dev/null | head -1; }
recording_grows() { [[ -n "$(recording_file)" ]] && (($(stat -c %s "$(recording_file)") > ${1:-100000})); }

# Starts the demo cameras and the program and waits for the first automatic play to show the
# cards (bounded). live_start LOGNAME
live_start() {
    demo_start "$app" "$bin" "$tmp/demo" || return 1
    start_app "$1"
    wait_until 120 visible "$title" || return 1
    wait_cards 90
}

# A key through the X server's input (no window manager: the keyboard follows the pointer, here
# over the video area): key_in KEY
key_in() { move_in 600 400 && xdotool key "$1"; }
unlock_shown() { visible Login; }
# Visible windows of the program while the unlock dialog is up over the main window: the two, and
# the tip of a wrong password.
program_windows() { xdotool search --onlyvisible --classname lumivant 2> /dev/null | wc -l; }
login_and_tip() { unlock_shown && (($(program_windows) >= 3)); }
login_alone() { unlock_shown && (($(program_windows) == 2)); }
# No window of the program is visible but the main window (no dialog, box or tip).
only_main_window() { (($(xdotool search --onlyvisible --classname lumivant 2> /dev/null | wc -l) == 1)); }
# While locked, one action: it must bring the unlock dialog, which Cancel closes again.
locked_action() {  # locked_action NAME COMMAND...
    local name="$1"
    shift
    "$@"
    wait_until 5 unlock_shown
    check "locked: $name brings the unlock dialog" unlock_shown
    shot "locked_${name// /_}"
    click_in Login 0.57 0.67  # Cancel
    wait_until 5 login_hidden
    xdotool mouseup 1 2> /dev/null  # a drag's button, when the dialog took the release
}

scenario_lock() {
    enrol --set sLoginPassword "$(password_hash 'Lock Pw')"
    live_start first
    check "the cells show their cards" cards_shown
    local t0 rc_before
    # the lock button (the fifth of the title bar) confirms with a box, then locks
    main_click 860 30
    wait_until 10 visible Tips
    shot lock_box
    check "locking confirms with a box" visible Tips
    click_in Tips 0.90 0.82  # its one button, Ok
    wait_until 5 gone Tips
    # The lock button acts on its press, which goes on to the title bar once the box is closed:
    # that rest of the locking click already meets the lock and brings the unlock dialog. It is
    # closed, so that each action below has to bring it again.
    if wait_until 3 unlock_shown; then
        click_in Login 0.57 0.67  # Cancel
        wait_until 5 login_hidden
    fi
    check "locked: no unlock dialog before the first action" login_hidden
    requests_now > "$art/requests_before.txt"
    records_now > "$art/records_before.txt"
    # locked: every kind of input for the main window brings the unlock dialog and does nothing
    local where
    for where in "325 30" "600 400" "120 300"; do
        locked_action "a click at ($where)" main_click $where
    done
    locked_action "the record button" cell_click 0 "$bar_record"
    locked_action "the talk button" cell_click 1 "$bar_talk"
    locked_action "the up arrow" cell_click 0 "$arrow_up"
    locked_action "the left arrow" cell_click 1 "$arrow_left"
    locked_action "a double click on a cell" cell_click 2 "200 150" double
    locked_action "a drag between cells" drag_in "$(cell_point 0 "200 150")" "$(cell_point 3 "200 150")"
    locked_action "a tree row dragged onto a cell" drag_in "$row_p2p1" "$(cell_point 3 "200 150")"
    locked_action "a key" key_in F5
    locked_action "the context menu key" key_in Menu
    # pictures go on, and nothing reached a camera or the record folder
    check "locked: the cells still show their cards" wait_cards 10
    sleep 2  # a request sent by mistake would be on its way (none is awaited)
    requests_now > "$art/requests_locked.txt"
    records_now > "$art/records_locked.txt"
    check "locked: no request reached a camera" cmp -s "$art/requests_before.txt" "$art/requests_locked.txt"
    check "locked: the record folder is unchanged" cmp -s "$art/records_before.txt" "$art/records_locked.txt"
    # unlocking: a wrong password keeps the lock, the right one ends it
    main_click 600 400
    wait_until 5 unlock_shown
    # a wrong one brings the self-closing tip, modal for its two seconds: the right one is typed
    # once it has gone (typed earlier, the click on Ok would be held back by the tip)
    type_into_login 'lock pw' ok
    wait_until 10 login_and_tip
    check "a wrong password brings the tip" login_and_tip
    wait_until 10 login_alone
    check "a wrong password keeps the lock" login_alone
    type_into_login 'Lock Pw' ok
    wait_until 5 login_hidden
    check "the right one unlocks" login_hidden
    # unlocking shows the window again, with the automatic-play tip: a modal tip, which holds
    # back input for the main window for its two seconds
    wait_until 10 only_main_window
    check "the tip of the automatic play goes" only_main_window
    # unlocked, the same actions act
    cp "$tmp/demo/cam1.requests" "$tmp/cam1.before"
    cp "$tmp/demo/cam0.requests" "$tmp/cam0.before"
    cell_click 0 "$bar_record"
    wait_until 20 recording_grows 1000
    check "unlocked: the record button records ($(recording_file))" recording_grows 1000
    cell_click 1 "$bar_talk"
    wait_until 10 new_request 1 "$tmp/cam1.before"
    check "unlocked: the talk button asks the camera" new_request 1 "$tmp/cam1.before"
    diff "$tmp/cam1.before" "$tmp/demo/cam1.requests" > "$art/requests_talk.txt"
    cell_click 0 "$arrow_up"
    wait_until 10 new_request 0 "$tmp/cam0.before"
    check "unlocked: the up arrow steers the camera" grep -q decoder_control "$tmp/demo/cam0.requests"
    diff "$tmp/cam0.before" "$tmp/demo/cam0.requests" > "$art/requests_ptz.txt"
    shot unlocked_actions
    main_click 325 30
    sleep 1
    shot unlocked_playback
    check "unlocked: the page button acts without the dialog" login_hidden
}

scenario_close() {
    live_start first
    check "the cells show their cards" cards_shown
    local w
    w="$(main_window)"
    "$bin/x-close" "$w"
    wait_until 10 visible Tips
    shot quit_question
    check "a close request asks first" visible Tips
    box_cancel
    wait_until 5 gone Tips
    check "Cancel keeps the window" visible "$title"
    check "and the program" alive "$app_pid"
    check "and the video" wait_cards 10
    shot after_cancel
    # one cell records, another talks
    cp "$tmp/demo/cam1.requests" "$tmp/cam1.before"
    cell_click 0 "$bar_record"
    wait_until 20 recording_grows 1000
    check "cell 1 records ($(recording_file))" recording_grows 1000
    cell_click 1 "$bar_talk"
    wait_until 10 new_request 1 "$tmp/cam1.before"
    check "cell 2 talks (its camera was asked)" new_request 1 "$tmp/cam1.before"
    diff "$tmp/cam1.before" "$tmp/demo/cam1.requests" > "$art/requests_talk.txt"
    # a few seconds of recording, so the file holds more than its first key frame
    wait_until 20 recording_grows 300000
    shot recording_and_talking
    "$bin/x-close" "$w"
    wait_until 10 visible Tips
    box_ok
    local t0=$SECONDS
    wait_exit "$app_pid" 40
    check "Ok ends the program with 0 ($rc_out, took $((SECONDS - t0)) s)" [ "$rc_out" == 0 ]
    shot after_close
    # the recording left behind is a whole MP4 file: it has its index (ffprobe reads a duration)
    # and its video track, and its sound track when the camera's sound was recorded
    local file
    file="$(recording_file)"
    check "a recording was left ($file)" [ -n "$file" ]
    [[ -n "$file" ]] || return 1
    cp "$file" "$art/recording.mp4"
    ffprobe -v error -show_entries format=duration:stream=codec_type,codec_name,nb_frames -of default=nw=1 \
        "$file" > "$art/recording_probe.txt" 2>&1
    local duration
    duration="$(sed -n 's/^duration=//p' "$art/recording_probe.txt")"
    check "ffprobe reads the recording ($(tr '\n' ' ' < "$art/recording_probe.txt"))" [ -n "$duration" ]
    check "it lasts over 1 s ($duration s)" /usr/bin/python3 -c "import sys; sys.exit(0 if float('${duration:-0}') > 1 else 1)"
    check "it has a video track" grep -q "codec_type=video" "$art/recording_probe.txt"
    check "every frame decodes" bash -c "ffmpeg -v error -xerror -i '$file' -f null - < /dev/null"
    if grep -q "codec_type=audio" "$art/recording_probe.txt"; then
        echo "     (the recording has a sound track too)"
    else
        echo "     (the recording has no sound track)"
    fi
}

# A device thumbnail of the tree dragged onto an empty cell plays that camera there, and the camera
# stays in the tree.
scenario_drag() {
    demo_start "$app" "$bin" "$tmp/demo" || return 1
    enrol --set bAutoPlay 0
    start_app first
    wait_until 90 visible "$title"
    check "the main window is mapped" visible "$title"
    wait_until 60 four_connected
    shot before_drag
    main_click 71 637  # the 2 x 2 layout
    sleep 1
    probe_shot "$tmp/probe.png"
    check "cell 4 is empty before the drag" not card_in 3 yellow
    drag_in "$row_p2p1" "$(cell_point 3 "200 150")"
    wait_until 30 shot_card_in 3 yellow
    shot after_drag
    check "the dragged camera plays in cell 4 (its card's yellow bar)" card_in 3 yellow
    check "the first cell stays empty" not card_in 0 yellow
    check "the camera stays in the tree (four connected rows: $(connected_rows "$tmp/probe.png"))" \
        [ "$(connected_rows "$tmp/probe.png")" == 4 ]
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
