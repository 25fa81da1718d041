# The movie's sound from the disc: on a desktop whose PulseAudio server
# plays into a null sink, a movie with a steady tone in the overview's place
# must be heard on that sink's monitor, through the client library the disc
# carries (the menu's system, a basic desktop, has none: the server and the
# recorder run from a second system with PulseAudio, sharing the session's
# runtime folder). With no sound server the same movie must play silently
# and the menu end with 0 as ever. Both run from the disc's autorun as an
# unprivileged user in minimal Debian systems, like the disc test.
# Usage: movie_sound_test.sh BUILD_DIR MAKE_MOVIE
# It needs root to make the systems and enter them; elsewhere it is skipped.
[ "$(id -u)" = 0 ] || { echo "SKIP: the movie sound test runs as root only"; exit 77; }
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/../support/debian_system.sh"
source "$(dirname "$0")/../../tools/disc/disc_names.sh"
build=$(cd "$1" && pwd)
make_movie=$2
top=$(cd "$(dirname "$0")/../.." && pwd)

cmake --build "$build" --target disc >"$NW_TMP/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$NW_TMP/disc.log")"
read -rd '' -a basic_desktop <"$top/tools/disc/basic_desktop_packages.txt" || true
desktop="$build/debian-systems/bookworm-basic-desktop"
with_pulseaudio="$build/debian-systems/bookworm-pulseaudio"
nw_debian_system "$desktop" bookworm "${basic_desktop[@]}"
nw_debian_system "$with_pulseaudio" bookworm pulseaudio pulseaudio-utils

# The disc with the tone movie where the overview movie is, at the name the
# menu gives it.
medium="$NW_TMP/medium"
xorriso -osirrox on -indev "$build/disc/northwise.iso" -extract / "$medium" >"$NW_TMP/extract.log" 2>&1 ||
    nw_fail "cannot extract the image: $(cat "$NW_TMP/extract.log")"
movie="$(disc_name kMenuFolder)/$(disc_overview_movie)"
[ -f "$medium/$movie" ] || nw_fail "the disc has no overview movie at $movie"
"$make_movie" tone "$medium/$movie" || nw_fail "$make_movie could not write the tone movie"
chmod -R a-w "$medium"
chmod a+rx "$NW_TMP"

mount_point="/media/$NW_SYSTEM_USER/NORTHWISE"
sink=northwise_test
# in_system SYSTEM RUNTIME_DIR COMMAND...: as the desktop's user, with the
# disc mounted and the session's runtime folder (where PulseAudio's socket
# lives) shared between the calls.
in_system() {
    local system=$1 runtime=$2
    shift 2
    mkdir -p "$system$mount_point"
    nw_in_debian_system "$system" "$NW_SYSTEM_USER" --bind "$NW_TMP" "$NW_TMP" --ro-bind "$medium" "$mount_point" \
        --chdir "$mount_point" -- XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin "$@"
}
# The loudest sample recorded so far, said on stderr.
recording_loud() {
    od -An -v -t d2 "$1" | awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } }
        END { print "loudest sample so far: " m + 0 > "/dev/stderr"; exit !(m > 1000) }'
}
# The overview's window, found afresh at each look into OVERVIEW: Qt makes
# it anew when the web engine's view first shows, and import or xwininfo
# given a window that has gone, or none, wait for a person to pick one.
overview_window() { nw_new_windows | grep -vx "$NW_WINDOW" | sed -n 1p; }
overview_open() { OVERVIEW=$(overview_window) && [ -n "$OVERVIEW" ]; }
overview_closed() { ! overview_open; }
stage_moves() {
    overview_open &&
        nw_capture "$OVERVIEW" "$NW_TMP/stage-a.png" &&
        nw_capture "$OVERVIEW" "$NW_TMP/stage-b.png" &&
        [ "$(nw_pixel_difference "$NW_TMP/stage-a.png" "$NW_TMP/stage-b.png")" -gt 500 ]
}
menu_window() { nw_new_windows | sed -n 1p; }
menu_shown() { [ -n "$(menu_window)" ]; }

# descendants PID: every process below it (the menu's, below its start).
descendants() { local child; for child in $(pgrep -P "$1" || true); do echo "$child"; descendants "$child"; done; }

# One row a case: its name and whether a sound server runs.
cases=(
    "pulseaudio-null-sink|server"
    "no-sound-server|none"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name server <<<"$row"
    runtime="$NW_TMP/$name-runtime"
    mkdir -m 700 "$runtime"
    chown "$NW_SYSTEM_UID:$NW_SYSTEM_UID" "$runtime"
    recording="$NW_TMP/$name.raw"
    if [ "$server" = server ]; then
        in_system "$with_pulseaudio" "$runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
            -L "module-null-sink sink_name=$sink" -L "module-native-protocol-unix auth-anonymous=1" \
            >"$NW_TMP/$name-pulseaudio.log" 2>&1 &
        server_pid=$!
        nw_at_exit "nw_stop $server_pid"
        server_listens() { [ -S "$runtime/pulse/native" ]; }
        nw_wait_until 30 "PulseAudio's socket in $runtime ($name)" server_listens
        in_system "$with_pulseaudio" "$runtime" parec --device="$sink.monitor" --format=s16le --rate=22050 --channels=1 \
            >"$recording" 2>"$NW_TMP/$name-parec.log" &
        recorder_pid=$!
        nw_at_exit "nw_stop $recorder_pid"
    fi

    nw_remember_windows
    in_system "$desktop" "$runtime" ./autorun >"$NW_TMP/program.log" 2>&1 &
    NW_PID=$!
    nw_wait_until 60 "the menu's window from the disc ($name)" menu_shown
    NW_WINDOW=$(menu_window)
    eval "$(xdotool getwindowgeometry --shell "$NW_WINDOW" | sed 's/^/NW_WIN_/')"
    nw_click Imagelbloverview
    nw_wait_until 30 "the overview window ($name)" overview_open
    nw_wait_until 60 "the tone movie to move ($name)" stage_moves
    if [ "$server" = server ]; then
        nw_wait_until 30 "the movie's tone on the monitor of the null sink ($name)" recording_loud "$recording"
        pulse_maps=$(for pid in $(descendants "$NW_PID"); do grep -h 'libpulse' "/proc/$pid/maps" || true; done | awk '{ print $6 }' | sort -u)
        [ -n "$pulse_maps" ] || nw_fail "$name: no process of the menu maps PulseAudio's client library"
        ! grep -v "^$mount_point/" <<<"$pulse_maps" || nw_fail "$name: the menu maps PulseAudio's client library from outside the disc"
        nw_stop "$recorder_pid" "$server_pid"
    fi
    nw_click_in_shown overview_window cmdReturn
    nw_wait_until 20 "the overview to close after Return ($name)" overview_closed
    nw_key Escape
    nw_expect_exit 0 "Escape on the disc's menu ($name)"
    # The engine's PulseAudio and ALSA outputs say nothing when they find no
    # server (its renderer may still note an audio stream cut by the exit).
    if [ "$server" = none ]; then
        ! grep -iE 'pulse|alsa' "$NW_TMP/program.log" || nw_fail "$name: the menu complained about sound with no sound server"
    fi
done
echo "PASS"
