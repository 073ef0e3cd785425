#!/usr/bin/env bash
# The simulated device: builds what is missing, makes (or reuses) a simulated
# root, starts every peer as a process of its own and then the clock, with a
# console on this terminal (type "help"; "quit" or Ctrl-D stops everything it
# started, and nothing else). With a display the clock opens a 480x800
# window; without one it serves its screen over VNC at 127.0.0.1:5900.
#
# The root keeps its database from run to run (a fancier's data survives a
# restart); --fresh starts it over. A new root gets a loft with a few pigeons
# wearing rings, set up through the clock's own storage code (brellium-simdb).
# Every peer records what crossed its link in a file under <root>/var/log/,
# its pseudo-terminal is linked under <root>/dev/, and nothing is written
# outside the build tree and the root.
#
# Peers: inner ring-reader module on /dev/ttyS3; club router with connector
# reader and printer, or the PC program, on /dev/ttyS2 through the club cable
# (a relay that "plug" moves at once); modem of the configured type, its
# socket bridged to the cloud endpoint. A ring carries the random number the
# router wrote into it at basketing (<root>/var/sim/rings), and the landing
# antenna reads it back.
#
# Usage: scripts/run-simulated.sh [--fresh] [--sound-files] [--no-build] [--module-keeps] [--build DIR] [root]
#   root          the simulated root folder (default: <build>/simroot)
#   --build DIR   the build folder whose programs run (default: build/ in the source tree)
#   --fresh       start the root over (only a folder this script made)
#   --sound-files keep every voice prompt played as a WAVE file in <root>/var/sound/
#   --no-build    use the build as it is (no package check, no build)
#   --module-keeps the module keeps every reading since it started (default:
#                 it lets go of those the clock has told it it holds)
# Environment: BRELLIUM_CLOSE_PORT (default 4445) moves the close port; when
# another program holds it, the run takes the next free port above it (the
# start-up lines name the port taken);
# BRELLIUM_VNC_PORT (default 5900) moves the VNC port; BRELLIUM_VNC_OPTIONS
# replaces the VNC server's tuning options (for measurements only);
# BRELLIUM_CLOUD_ENDPOINT=host:port bridges the modem to an endpoint of your
# own instead of the cloud peer; QT_QPA_PLATFORM, when set, is used as it is.
# BRELLIUM_CONSOLE_WAKE_S (default 0.2): how often the console, between
# lines, looks for input, for a clock that powered itself off and for a peer
# that ended.
set -euo pipefail
# Under pipefail a pipeline fails when its reader stops early (grep -q, head)
# and the writer, still writing, dies of SIGPIPE: a long enough output makes
# that happen at random. So no reader here stops before its input ends: a
# question goes to the database itself, and an answer is held whole before it
# is searched.
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
fresh=0
sound_files=0
no_build=0
module_behaviour=()
root=""
while [ $# -gt 0 ]; do
    arg="$1"
    shift
    case "$arg" in
        --build)
            [ $# -gt 0 ] || { echo "--build needs a folder" >&2; exit 2; }
            build="$(cd "$1" && pwd)" || exit 2
            shift ;;
        --fresh) fresh=1 ;;
        --sound-files) sound_files=1 ;;
        --no-build) no_build=1 ;;
        --module-keeps) module_behaviour=(--keeps) ;;
        -h|--help) sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "unknown option $arg (see --help)" >&2; exit 2 ;;
        *) root="$arg" ;;
    esac
done
root="${root:-$build/simroot}"
marker=".brellium-simroot"
close_port_asked="${BRELLIUM_CLOSE_PORT:-4445}"
if ! [[ "$close_port_asked" =~ ^[0-9]{1,5}$ ]] || [ "$close_port_asked" -lt 1 ] || [ "$close_port_asked" -gt 65535 ]; then
    echo "BRELLIUM_CLOSE_PORT must be a UDP port number (1-65535)" >&2
    exit 2
fi
close_port_asked=$((10#$close_port_asked))

# --fresh deletes only what this script made: a folder carrying its marker.
mkdir -p "$root"
root="$(cd "$root" && pwd)"
if [ "$root" = / ]; then echo "the root folder cannot be /" >&2; exit 2; fi
# A root made by an earlier version of this script has a simulated board.
if [ -n "$(ls -A "$root")" ] && [ ! -f "$root/$marker" ] && ! grep -qs Ombrixa "$root/proc/version"; then
    echo "$root is not empty and was not made by this script; choose another folder" >&2
    exit 2
fi
touch "$root/$marker"
# One simulated device per root: the marker is its lock.
exec 9>> "$root/$marker"
if ! flock -n 9; then echo "Another simulated device runs on $root." >&2; exit 2; fi
if [ "$fresh" = 1 ]; then
    find "$root" -mindepth 1 ! -path "$root/$marker" -delete
fi

targets=(brellium brellium_modulepeer brellium_modempeer brellium-clubpeer brellium-pcpeer brellium-simdb brellium-pcportpeer)
targets+=(brellium-clubrelay)
if grep -q brellium_cloudpeer "$here/tests/sim/CMakeLists.txt"; then targets+=(brellium_cloudpeer); fi
if [ "$no_build" = 0 ]; then
    bash "$here/scripts/install-deps.sh"
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
fi

bash "$here/scripts/simroot.sh" "$root" 2
export CLOCK_ROOT="$root"
logs="$root/var/log"
run="$root/run"
mkdir -p "$logs" "$run" "$root/var/cache" "$root/var/config" "$root/var/data"
# Caches and settings of the libraries (fonts, GL) stay inside the root too.
export XDG_CACHE_HOME="$root/var/cache" XDG_CONFIG_HOME="$root/var/config" XDG_DATA_HOME="$root/var/data"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -p -m 0700 "$run/xdg"
    export XDG_RUNTIME_DIR="$run/xdg"
fi
# Links left by a run that was killed would point at pseudo-terminals that
# are no longer ours.
find "$root/dev" -maxdepth 1 -type l -delete
simdb() { (cd "$root/app/work" && "$build/brellium-simdb" "$@"); }
# A database the clock cannot use (a corrupt file, say) is left as it is: the
# clock starts on it all the same, and says what is wrong.
simdb setup || echo "The loft could not be set up on $root/app/work/data_20200505.db3; the clock starts on it as it is."

# The project's own ALSA configuration replaces the host's: no sound card is
# needed and the host's speakers stay quiet.
if [ "$sound_files" = 1 ]; then
    mkdir -p "$root/var/sound"
    sed -e "s|@ALSA_CAPTURE_FILE@|$root/var/sound/prompt-%r-%f.wav|" -e "s|@ALSA_CAPTURE_FORMAT@|wav|" \
        "$here/scripts/alsa/file.conf.in" > "$root/var/sound/alsa.conf"
    export ALSA_CONFIG_PATH="$root/var/sound/alsa.conf"
    echo "Voice prompts played are kept in $root/var/sound/"
else
    export ALSA_CONFIG_PATH="$here/scripts/alsa/null.conf"
fi
mains="$root/sys/class/gpio/gpio51/value"

# Every process started here, by name; only these are ever stopped.
declare -A pids=()
declare -A peer_logs=()
declare -A reported=()
: > "$run/pids"
started() { pids[$1]=$2; peer_logs[$1]=$3; echo "$1 $2" >> "$run/pids"; }

# Without a display the clock draws on a virtual X display that a VNC server
# shares at 127.0.0.1:$vnc_port, so that a viewer can look, click and type.
vnc_port="${BRELLIUM_VNC_PORT:-5900}"
vnc_options=(-xdamage -nonap -wait 5 -defer 5)
# Only to measure other settings against these (bench_vnc runs the older ones
# beside them): the VNC server's options, split at blanks.
if [ -n "${BRELLIUM_VNC_OPTIONS:-}" ]; then read -r -a vnc_options <<< "$BRELLIUM_VNC_OPTIONS"; fi
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    if command -v Xvfb >/dev/null && command -v x11vnc >/dev/null; then
        display_no=90
        while [ -e "/tmp/.X11-unix/X$display_no" ] || [ -e "/tmp/.X$display_no-lock" ]; do
            display_no=$((display_no + 1))
        done
        # Without Composite: the message box, a window with a transparent
        # background, would be redirected off screen and copied back by the
        # X server, whose reports of those copies the VNC server can miss for
        # good (a viewer kept the printing box while the clock showed "Print
        # OK!" and its button). Without it every window draws on the screen.
        Xvfb ":$display_no" -screen 0 480x800x24 -nolisten tcp -extension Composite > "$logs/xvfb.log" 2>&1 < /dev/null &
        started xvfb $! "$logs/xvfb.log"
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$display_no" ] && break
            sleep 0.1
        done
        # The X server tells what it drew (DAMAGE), the server never naps
        # when the screen is quiet and waits only a moment before it polls
        # or sends: the viewer sees each change, and each click, at once.
        x11vnc -display ":$display_no" -rfbport "$vnc_port" -localhost -forever -shared -nopw \
            "${vnc_options[@]}" > "$logs/x11vnc.log" 2>&1 < /dev/null &
        started vnc $! "$logs/x11vnc.log"
        export DISPLAY=":$display_no" QT_QPA_PLATFORM=xcb
        echo "No display: the clock's screen is served by VNC at 127.0.0.1:$vnc_port;"
        echo "a viewer can click and type (for example: vncviewer 127.0.0.1:$vnc_port)."
    else
        export QT_QPA_PLATFORM="vnc:size=480x800:addr=127.0.0.1:port=$vnc_port"
        echo "No display and no Xvfb/x11vnc: the screen is shown by VNC at 127.0.0.1:$vnc_port,"
        echo "but clicks do not reach it (run scripts/install-deps.sh)."
    fi
fi

# Waits (bounded) until a file holds a line matching a pattern.
wait_for_line() {
    local file="$1" pattern="$2"
    for _ in $(seq 100); do
        grep -q -- "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# The inner ring-reader module, with its orders on a local socket.
module_peer="$build/tests/sim/brellium_modulepeer"
"$module_peer" --root "$root" "${module_behaviour[@]}" > "$logs/modulepeer.log" 2>&1 < /dev/null 9>&- &
started module $! "$logs/modulepeer.log"
for _ in $(seq 100); do
    "$module_peer" --root "$root" --send stats >/dev/null 2>&1 && break
    sleep 0.1
done

# The club port's two possible partners, each reading its console from a
# pipe this script holds open. /dev/ttyS2 points at the one plugged in.
rm -f "$run/clubpeer.in" "$run/pcpeer.in"
mkfifo "$run/clubpeer.in" "$run/pcpeer.in"
exec 7<>"$run/clubpeer.in" 8<>"$run/pcpeer.in"
"$build/brellium-clubpeer" --link "$root/dev/club-router" --root "$root" < "$run/clubpeer.in" > "$logs/clubpeer.log" 2>&1 7>&- 8>&- 9>&- &
started club $! "$logs/clubpeer.log"
"$build/brellium-pcpeer" --link "$root/dev/pc-program" < "$run/pcpeer.in" > "$logs/pcpeer.log" 2>&1 7>&- 8>&- 9>&- &
started pc $! "$logs/pcpeer.log"
wait_for_line "$logs/clubpeer.log" '^line ' || echo "The club peer did not start (see $logs/clubpeer.log)."
wait_for_line "$logs/pcpeer.log" '^line ' || echo "The PC peer did not start (see $logs/pcpeer.log)."
# The PC program's user knows the loft's password (the clock's id it learns
# with "pc info"), so that "pc auth" can check the clock's answer.
credentials="$(simdb credentials)" || credentials=":"
echo "password ${credentials#*:}" >&8
# The PC program on the PC port (/dev/ttyS1), which receives the export.
"$build/brellium-pcportpeer" --link "$root/dev/ttyS1" --root "$root" < /dev/null > "$logs/pcportpeer.log" 2>&1 7>&- 8>&- 9>&- &
started pcport $! "$logs/pcportpeer.log"
wait_for_line "$logs/pcportpeer.log" '^line ' || echo "The PC-port peer did not start (see $logs/pcportpeer.log)."
# The club cable: /dev/ttyS2 is the relay's line, joined to the peer it is
# plugged into (the router, the PC program, or nothing); "plug" moves it at
# once, also under a port the clock holds open.
rm -f "$run/clubrelay.in"
mkfifo "$run/clubrelay.in"
exec 6<>"$run/clubrelay.in"
"$build/brellium-clubrelay" --link "$root/dev/ttyS2" --peer club="$root/dev/club-router" --peer pc="$root/dev/pc-program" \
    --plug club < "$run/clubrelay.in" > "$logs/clubrelay.log" 2>&1 6>&- 7>&- 8>&- 9>&- &
started relay $! "$logs/clubrelay.log"
wait_for_line "$logs/clubrelay.log" '^line ' || echo "The club cable did not start (see $logs/clubrelay.log)."
# The club system's clock shows the host's time (the peer starts at a fixed date).
echo "router-clock $(date -u +%Y-%m-%dT%H:%M:%S)" >&7

# The cloud endpoint, then the modem peer bridged to it.
endpoint="${BRELLIUM_CLOUD_ENDPOINT:-}"
if [ -z "$endpoint" ] && [ -x "$build/brellium_cloudpeer" ]; then
    "$build/brellium_cloudpeer" --loft "$credentials" --log "$logs/cloud-calls" > "$logs/cloudpeer.log" 2>&1 < /dev/null 6>&- 7>&- 8>&- 9>&- &
    started cloud $! "$logs/cloudpeer.log"
    if wait_for_line "$logs/cloudpeer.log" 'cloud endpoint on '; then
        endpoint="$(grep -m 1 -o '127\.0\.0\.1:[0-9]*' "$logs/cloudpeer.log" || true)"
    fi
fi
started modem "$(bash "$here/scripts/modempeer.sh" "$build" "$root" "$endpoint" 6>&- 7>&- 8>&- 9>&-)" "$logs/modem-peer.log"

# In an AddressSanitizer build on the virtual X display: libxkbcommon-x11
# copies X atom names with strndup from replies that carry no terminating
# NUL, which is sound (strndup reads at most the length given), but the
# sanitizer's strict string checks read on to a NUL and report an overflow
# inside that library at start-up. Only the clock's X start meets it; every
# other process, and the clock on any other platform, keeps the checks.
clock_asan="${ASAN_OPTIONS:-}"
if [ -n "$clock_asan" ] && [ "${QT_QPA_PLATFORM:-}" = xcb ]; then
    clock_asan="$clock_asan:strict_string_checks=0"
fi

# The clock's close port: the one asked for when free, else the next free one
# above it, so that the "shutdown" and "quit" of this run reach this clock and
# no other. The clock binds its port on every IPv4 address (0.0.0.0), which
# fails while any socket binds that port on any address (the clock then runs
# without one, and the port's datagrams go to its holder): a port is free
# when no socket of this host binds it, as the kernel lists them.
udp_port_taken() {
    local hex
    printf -v hex '%04X' "$1"
    grep -Eqs "^ *[0-9]+: [0-9A-F]+:$hex " /proc/net/udp /proc/net/udp6
}
# Two runs started together must not both choose a port that neither clock
# has bound yet: a run holds a lock from its choice until its clock has
# bound the port (or ended). The lock is this script file, opened only to
# read, so that nothing is written for it; a waiter in the background holds
# it, so the console does not wait for the clock.
exec 5< "$here/scripts/run-simulated.sh"
flock -w 60 5 || true
close_port=""
for ((port = close_port_asked; port <= 65535 && port < close_port_asked + 100; port++)); do
    if ! udp_port_taken "$port"; then close_port=$port; break; fi
done
if [ -z "$close_port" ]; then
    close_port=$close_port_asked
    close_port_note=" (held by another program)"
elif [ "$close_port" != "$close_port_asked" ]; then
    close_port_note=" ($close_port_asked is taken)"
else
    close_port_note=""
fi
(cd "$root/app/work" && BRELLIUM_CLOSE_PORT="$close_port" ASAN_OPTIONS="$clock_asan" exec "$build/brellium") \
    > "$logs/clock.log" 2>&1 < /dev/null 5<&- 6>&- 7>&- 8>&- 9>&- &
clock_pid=$!
echo "clock $clock_pid" >> "$run/pids"
(
    for _ in $(seq 300); do
        udp_port_taken "$close_port" && break
        kill -0 "$clock_pid" 2>/dev/null || break
        sleep 0.1
    done
) > /dev/null 2>&1 < /dev/null 6>&- 7>&- 8>&- 9>&- &
exec 5<&-

module_order() { "$module_peer" --root "$root" --send "$*" || true; }

# What a peer wrote after line n of its log, less its record of the line's
# traffic: the club router notes every frame and printed line, many a second
# while the clock works at the club, and those are no answer.
peer_answer() {
    local log="$1" n="$2"
    tail -n +"$((n + 1))" "$log" | grep -v '^frame \|^printed: ' || true
}

# A command to a peer's console; its answer is what the peer writes next.
peer_command() {
    local fd="$1" log="$2"
    shift 2
    local before
    before="$(wc -l < "$log")"
    echo "$*" >&"$fd"
    # A loaded host may take seconds; an answer ends the wait at once.
    for _ in $(seq 50); do
        sleep 0.1
        [ -n "$(peer_answer "$log" "$before")" ] && break
    done
    sleep 0.2
    peer_answer "$log" "$before"
}

stop_all() {
    # Once stopping, a second Ctrl-C or TERM must not cut it short: the
    # processes not yet ended would be left running.
    trap - EXIT
    trap '' INT TERM
    if kill -0 "$clock_pid" 2>/dev/null; then
        echo "Closing the clock..."
        # Again every second: a clock still starting has no port yet.
        for i in $(seq 300); do
            kill -0 "$clock_pid" 2>/dev/null || break
            [ $((i % 10)) = 1 ] && { printf 'brellium:close' > "/dev/udp/127.0.0.1/$close_port" || true; }
            sleep 0.1
        done
        if kill -0 "$clock_pid" 2>/dev/null; then
            echo "The clock did not close; ending it."
            kill "$clock_pid" 2>/dev/null || true
        fi
    fi
    "$module_peer" --root "$root" --send quit >/dev/null 2>&1 || true
    local name
    for name in "${!pids[@]}"; do kill "${pids[$name]}" 2>/dev/null || true; done
    for name in "${!pids[@]}"; do
        for _ in $(seq 30); do kill -0 "${pids[$name]}" 2>/dev/null || break; sleep 0.1; done
        # x11vnc that lost its display first can hang in its own clean-up.
        kill -9 "${pids[$name]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -f "$run/clubpeer.in" "$run/pcpeer.in" "$run/clubrelay.in" "$run/modulepeer.sock"
    find "$root/dev" -maxdepth 1 -type l -delete
}
trap stop_all EXIT
trap 'exit 130' INT TERM

cat <<EOF
Simulated root: $root
Close port: UDP $close_port$close_port_note; "shutdown" and "quit" send there.
Records in $logs:
  clock.log (the clock's output), board-commands (recorded, never run),
  modulepeer.log clubpeer.log pcpeer.log clubrelay.log pcportpeer.log
  modem-peer.log modem-sms cloudpeer.log cloud-calls
Type "help" for the console's commands.
EOF

console_wake="${BRELLIUM_CONSOLE_WAKE_S:-0.2}"

help() {
    cat <<'EOF'
  ring                          the pigeons and their rings, to choose one from
  ring <ring|pigeon> [uid]      at a landing antenna, as basketing wrote it
  ring <ring|pigeon> random <n> the same, carrying n instead ("Not OK")
  ring <ring|pigeon> tamper     the same, carrying a wrong number ("Not OK")
  club-ring <ring|pigeon>       a ring at the club reader and the router's
  club-ring none                take the ring away from the router's reader
  mains off|on                  cut or restore mains (off ~5 s after a cut)
  shutdown (old word: close)    the clock shuts down (the close datagram)
  arrivals [n]                  the latest arrivals from the database
  pigeons                       the pigeons and their rings
  pigeon <ring> <assocNum>      register a pigeon wearing a ring
  add-pigeons <n>               n more pigeons, each wearing a ring, at once
  race [code]                   a race flying now, every free pigeon basketed
  sms                           the SMS the modem peer received
  cloud                         the calls the cloud endpoint received
  printed                       what was printed, and its PDF and PNG files
  plug club|pc|none             move the club cable to router, PC, or out
  pc <command>                  a command to the PC program ("pc help")
  club <command>                a command to the club router ("club help")
  channels <n>                  the module reports n landing antennas
  channel <index> error|ok      put a channel in error, or clear it
  module-clock on|off           module with (4B31) or without (4A31) a clock
  module-reboot                 the module restarts: list empty, silent 1.5 s
  stats                         what the module has been asked so far
  help                          this list
  quit (or exit, Ctrl-D)        stop the clock and every peer started here
EOF
}

# A ring number as typed, or the ring of the pigeon named.
ring_of() {
    if [[ "$1" =~ ^[0-9A-Fa-f]{8}$ ]]; then
        echo "${1^^}"
    else
        simdb ring-of "$1"
    fi
}

# A ring at the landing antenna: ring <ring|pigeon> [uid] [random <n> | tamper].
present_ring() {
    local r uid="-" rand="" note="" by_number=0
    [[ "$1" =~ ^[0-9A-Fa-f]{8}$ ]] && by_number=1
    r="$(ring_of "$1" 2>&1)" || { echo "$r"; return; }
    shift
    while [ $# -gt 0 ]; do
        case "$1" in
            random)
                [[ "${2:-}" =~ ^(0x[0-9A-Fa-f]+|[0-9]+)$ ]] || { echo "ring ... random <n>: a number (0x.. for hex)"; return; }
                rand="$2"; shift 2 ;;
            tamper) rand=tamper; shift ;;
            *)
                [[ "$1" =~ ^[0-9A-Fa-f]{8}$ ]] || { echo "Unknown word \"$1\" after ring (a uid of 8 hex digits, random <n>, tamper)"; return; }
                uid="$1"; shift ;;
        esac
    done
    # A ring named by its pigeon is worn; one given by number is looked up.
    # The race engine drops a ring of no pigeon, but it hands every reading
    # to the screen that assigns rings at the loft antenna as well, which,
    # while it scans, offers a free ring for the pigeon it has open. Which
    # screen the clock shows is not known here, so the note names both.
    if [ "$by_number" = 1 ] && ! simdb wearer "$r" >/dev/null 2>&1; then
        note=" (no pigeon wears $r: the clock drops it as an arrival; the ring-assignment screen, while it scans at the loft antenna, offers it to assign)"
    fi
    echo "$(module_order tag "$r" "$uid" $rand)$note"
}

show_file() {
    if [ -s "$1" ]; then cat "$1"; else echo "$2"; fi
}

show_sms() {
    if [ ! -s "$logs/modem-sms" ]; then echo "(no SMS yet)"; return; fi
    while IFS=$'\t' read -r mode number text; do
        printf '%-5s %-16s %s\n' "$mode" "$number" "${text//\\n/ / }"
    done < "$logs/modem-sms"
}

show_printed() {
    if ! grep -qs '^printed: \|^label /' "$logs/clubpeer.log" "$logs/pcportpeer.log"; then echo "(nothing printed yet)"
    elif grep -q '^printed: ' "$logs/clubpeer.log"; then
        echo "+------------------------------------------------"
        grep '^printed: ' "$logs/clubpeer.log" | sed -e 's/^printed: //' \
            -e 's/^---- form feed ----$/+-------------------- new page --------------------/' -e 's/^\([^+]\)/| \1/' -e 's/^$/|/'
        echo "+------------------------------------------------"
    fi
    # Each list as its paper (PDF), each label as its printer drew it (PNG).
    grep -h '^printout \|^label /' "$logs/clubpeer.log" "$logs/pcportpeer.log" 2>/dev/null \
        | sed -e 's/^printout /List on paper: /' -e 's/^label /Label: /' || true
}

# The club cable moved by its relay; what is said is what the relay answered
# (a name it does not know is refused, and a relay that ended or hangs
# answers nothing), so the console never claims a move that did not happen.
plug_cable() {
    if ! kill -0 "${pids[relay]}" 2>/dev/null; then
        echo "The club cable did not move: its relay has ended (see $logs/clubrelay.log)."
        return
    fi
    local answer peer
    answer="$(peer_command 6 "$logs/clubrelay.log" plug "$1")"
    answer="$(grep -m 1 '^plugged \|^error' <<< "$answer" || true)"
    case "$answer" in
        "plugged club") peer=club; echo "The club cable goes to the club router." ;;
        "plugged pc") peer=pc; echo "The club cable goes to the PC program." ;;
        "plugged none") echo "The club cable is out: the clock's club port hears nothing." ;;
        "") echo "The club cable did not answer (see $logs/clubrelay.log): it may not have moved." ;;
        "error: "*) echo "The club cable did not move: ${answer#error: }." ;;
        *) echo "The club cable: $answer" ;;
    esac
    if [ -n "${peer:-}" ] && ! kill -0 "${pids[$peer]}" 2>/dev/null; then
        echo "(The $peer peer has ended: the clock's club port hears nothing.)"
    fi
}

# A peer that ends is reported once; the clock keeps running.
check_peers() {
    local name
    for name in "${!pids[@]}"; do
        if [ -z "${reported[$name]:-}" ] && ! kill -0 "${pids[$name]}" 2>/dev/null; then
            reported[$name]=1
            echo "The $name peer has ended (see ${peer_logs[$name]}); the clock keeps running."
        fi
    done
}

# A nap that forks nothing: a read with a time limit on a pipe that never
# carries anything.
exec {nap_fd}<> <(:)
nap() { read -r -t "$1" -u "$nap_fd" _ || true; }

# From here on, Ctrl-C or TERM only asks the console to stop, and it stops
# between two naps. Stopping from inside the trap while a nap's read waits
# leaves that read's timer armed: bash 5.2 then jumps back into the finished
# read ("longjmp causes uninitialized stack frame") and dies halfway through
# stopping, leaving the clock and the peers running.
stop_asked=0
trap 'stop_asked=1' INT TERM
while [ "$stop_asked" = 0 ] && kill -0 "$clock_pid" 2>/dev/null; do
    printf '> '
    # Until a line starts, look now and then for a clock that powered itself
    # off and for a peer that ended. The line itself is read without a time
    # limit: a read that runs out of time can lose the byte that arrives just
    # then, so the wait only looks whether input is there (read -t 0 takes
    # nothing) and the read that follows keeps every byte however slowly it
    # comes.
    until read -r -t 0; do
        nap "$console_wake"
        [ "$stop_asked" = 0 ] || break 2
        check_peers
        kill -0 "$clock_pid" 2>/dev/null || break 2
    done
    input_ended=0
    IFS= read -r line || input_ended=1
    [ "$stop_asked" = 0 ] || break
    if [ "$input_ended" = 1 ] && [ -z "${line//[[:space:]]/}" ]; then line="quit"; fi
    check_peers
    set -f; set -- $line; set +f
    case "${1:-}" in
        "") ;;
        help) help ;;
        ring)
            if [ -z "${2:-}" ]; then simdb pigeons || true
            else shift; present_ring "$@"
            fi ;;
        club-ring)
            if [ -z "${2:-}" ]; then echo "club-ring needs a ring number or a pigeon"
            elif [ "$2" = none ]; then peer_command 7 "$logs/clubpeer.log" router-ring none
            elif r="$(ring_of "$2")"; then
                peer_command 7 "$logs/clubpeer.log" ring "$r"
                peer_command 7 "$logs/clubpeer.log" router-ring "$r"
            fi ;;
        mains)
            case "${2:-}" in
                off) echo 0 > "$mains"; echo "Mains cut: the clock powers off within about 5 s." ;;
                on) echo 1 > "$mains"; echo "Mains restored." ;;
                *) echo "mains off|on" ;;
            esac ;;
        # "close" was this command's word: it reads like the race's Close, so
        # it is "shutdown" now, and the old word still works for scripts.
        shutdown|close)
            printf 'brellium:close' > "/dev/udp/127.0.0.1/$close_port" \
                && echo "Close datagram sent to port $close_port. The clock shuts down." ;;
        arrivals) simdb arrivals "${2:-10}" || true ;;
        pigeons) simdb pigeons || true ;;
        pigeon) [ -n "${3:-}" ] && { simdb pigeon "$2" "$3" || true; } || echo "pigeon needs a ring and an association number" ;;
        add-pigeons) shift; simdb add-pigeons "$@" || true ;;
        race) simdb race ${2:+"$2"} || true ;;
        sms) show_sms ;;
        cloud)
            if [ -z "${pids[cloud]:-}" ]; then echo "(no cloud endpoint peer runs)"
            else show_file "$logs/cloud-calls" "(no cloud calls yet)"
            fi ;;
        printed) show_printed ;;
        plug) if [ -n "${2:-}" ]; then plug_cable "$2"; else echo "plug club|pc|none"; fi ;;
        pc) shift; [ $# -gt 0 ] && peer_command 8 "$logs/pcpeer.log" "$@" || echo "pc <command>; pc help lists them" ;;
        club) shift; [ $# -gt 0 ] && peer_command 7 "$logs/clubpeer.log" "$@" || echo "club <command>; club help lists them" ;;
        channels) module_order channels "${2:-1}" ;;
        channel) module_order channel "${2:-0}" "${3:-error}" ;;
        module-clock) [ "${2:-on}" = on ] && module_order type 4B31 || module_order type 4A31 ;;
        module-reboot) module_order reboot ;;
        stats) module_order stats ;;
        quit|exit) break ;;
        *) echo "Unknown command \"$1\"; type help." ;;
    esac
    [ "$input_ended" = 1 ] && break
done
if ! kill -0 "$clock_pid" 2>/dev/null; then
    echo
    echo "The clock has ended (see $logs/clock.log)."
fi
# Stopped by a signal: everything is stopped on the way out, as before.
[ "$stop_asked" = 0 ] || exit 130
