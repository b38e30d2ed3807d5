# The demo start of tools/run.sh (sourced): simulated cameras for a machine without any.
#
# demo_start APPDIR BINDIR STATEDIR
#   When the database under APPDIR holds no device: makes a random camera password, starts two P2P
#   cameras (camsim in the device role, logged in to the P2P server simulator on this machine's UDP
#   32100) and two cameras by address (camsim's address mode on free local ports), each with its
#   own test card, enrols them through lv-enrol and turns bAutoPlay on. When the database holds
#   these cameras already (a later start), starts their simulators again. Port 32100 taken: says so
#   and uses only the cameras by address. Exports the P2P server list for the client and appends
#   every process id it started to DEMO_PIDS; demo_stop stops exactly those.
# Logs and the camera files live in STATEDIR.

DEMO_PIDS=()
DEMO_P2P_DIDS=(CAMERA-100001-DEMOA CAMERA-100002-DEMOB)
DEMO_CARDS=(testsrc smptebars testsrc2 rgbtestsrc)
DEMO_SERVERS="127.0.0.1,127.0.0.3,127.0.0.4"

demo_log() { echo "demo: $*" >&2; }
# The system's Python, the one the set-up installs packages for (camsim runs its RTSP server with it
# too): a version manager's "python3" on the PATH may start ten times slower.
DEMO_PYTHON=/usr/bin/python3
[[ -x $DEMO_PYTHON ]] || DEMO_PYTHON=python3

# A free local TCP port, from the kernel.
demo_free_port() {
    "$DEMO_PYTHON" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

demo_udp_free() {
    "$DEMO_PYTHON" - "$1" <<'PY'
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)
PY
}

demo_tcp_free() {
    "$DEMO_PYTHON" - "$1" <<'PY'
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)
PY
}

# The H.264 test card of camera N (made once).
demo_card() {
    local state="$1" n="$2" file="$1/card$2.h264"
    if [[ ! -s "$file" ]]; then
        ffmpeg -v error -y -f lavfi -i "${DEMO_CARDS[$n]}=size=640x360:rate=25" -t 10 \
            -c:v libx264 -preset veryfast -g 25 -bf 0 -pix_fmt yuv420p -f h264 "$file" || return 1
    fi
    echo "$file"
}

# camsim's settings: the account the client logs in with.
demo_settings() {
    local file="$1" pwd="$2"
    [[ -s "$file" ]] || printf 'user3_name=admin\nuser3_pwd=%s\n' "$pwd" > "$file"
    chmod 600 "$file"
}

demo_start_p2p_server() {
    local bin="$1" state="$2"
    if ! demo_udp_free 32100; then
        demo_log "UDP port 32100 is taken on this machine: no P2P server simulator, only the cameras by address"
        return 1
    fi
    "$bin/p2p-server" --server 127.0.0.1 --server 127.0.0.3 --server 127.0.0.4 --key "$DEMO_KEY" \
        > "$state/p2p-server.log" 2>&1 &
    DEMO_PIDS+=($!)
    export LUMIVANT_P2P_INIT_QUOR LUMIVANT_P2P_INIT_CAMERA
    LUMIVANT_P2P_INIT_QUOR="$("$bin/p2p-initstring" "$DEMO_SERVERS")"
    LUMIVANT_P2P_INIT_CAMERA="$LUMIVANT_P2P_INIT_QUOR"
    return 0
}

demo_start_p2p_camera() {
    local bin="$1" state="$2" n="$3" did="$4" card
    card="$(demo_card "$state" "$n")" || return 1
    demo_settings "$state/cam$n.conf" "$DEMO_PWD"
    LV_P2P_LOGIN_KEY="$DEMO_KEY" "$bin/camsim" -s "$DEMO_SERVERS" --settings "$state/cam$n.conf" \
        --video "$card" --log "$state/cam$n.requests" -t 86400 "$did" > "$state/cam$n.log" 2>&1 &
    DEMO_PIDS+=($!)
}

demo_start_ip_camera() {
    local bin="$1" state="$2" n="$3" port="$4"
    demo_settings "$state/cam$n.conf" "$DEMO_PWD"
    if ! demo_tcp_free "$port"; then
        demo_log "TCP port $port of the camera by address is taken: that camera stays offline"
        return 1
    fi
    "$bin/camsim" --address "127.0.0.1:$port" --settings "$state/cam$n.conf" --log "$state/cam$n.requests" \
        > "$state/cam$n.log" 2>&1 &
    DEMO_PIDS+=($!)
}

demo_start() {
    local app="$1" bin="$2" state="$3" count
    mkdir -p "$state"
    chmod 700 "$state"
    # The simulated cameras' password and the P2P login key: random, made once, kept with the data.
    [[ -s "$state/password" ]] || (umask 077; head -c 12 /dev/urandom | base64 | tr -d '/+=' > "$state/password")
    [[ -s "$state/key" ]] || (umask 077; head -c 12 /dev/urandom | base64 | tr -d '/+=' > "$state/key")
    DEMO_PWD="$(cat "$state/password")"
    DEMO_KEY="$(cat "$state/key")"
    count="$("$bin/lv-enrol" "$app" --count)" || { demo_log "cannot read the database"; return 1; }
    local have_p2p=0
    if [[ "$count" == 0 ]]; then
        demo_start_p2p_server "$bin" "$state" && have_p2p=1
        local args=() n port
        if ((have_p2p)); then
            for n in 0 1; do
                demo_start_p2p_camera "$bin" "$state" "$n" "${DEMO_P2P_DIDS[$n]}" &&
                    args+=(--p2p "${DEMO_P2P_DIDS[$n]}" admin "$DEMO_PWD" "Demo P2P $((n + 1))")
            done
        fi
        for n in 2 3; do
            port="$(demo_free_port)"
            demo_start_ip_camera "$bin" "$state" "$n" "$port" &&
                args+=(--ip 127.0.0.1 "$port" admin "$DEMO_PWD" "Demo IP $((n - 1))")
        done
        "$bin/lv-enrol" "$app" "${args[@]}" --set bAutoPlay 1 || demo_log "enrolling the simulated cameras failed"
        demo_log "enrolled $(( ${#args[@]} / 5 )) simulated cameras (LV_DEMO=0 leaves the database alone)"
        return 0
    fi
    # A later start: bring back the simulators of the simulated cameras still enrolled.
    local kind did port name started=0
    while read -r kind did port name; do
        case "$name" in
        "Demo P2P 1" | "Demo P2P 2")
            if ((have_p2p == 0)); then
                demo_start_p2p_server "$bin" "$state" && have_p2p=1 || have_p2p=-1
            fi
            if ((have_p2p == 1)); then
                local n=$(( ${name##* } - 1 ))
                demo_start_p2p_camera "$bin" "$state" "$n" "$did" && started=$((started + 1))
            fi
            ;;
        "Demo IP 1" | "Demo IP 2")
            local n=$(( ${name##* } + 1 ))
            demo_start_ip_camera "$bin" "$state" "$n" "$port" && started=$((started + 1))
            ;;
        esac
    done < <("$bin/lv-enrol" "$app" --list)
    ((started > 0)) && demo_log "started the simulators of $started simulated cameras"
    return 0
}

# Stops the processes demo_start started, by their ids, and waits for them (bounded).
demo_stop() {
    local pid
    for pid in "${DEMO_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for _ in $(seq 50); do
        local alive=0
        for pid in "${DEMO_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${DEMO_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    DEMO_PIDS=()
}
