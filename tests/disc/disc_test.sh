# The disc on a machine with nothing installed: builds the image, extracts
# it read-only under an awkward folder name into a minimal Debian system
# that has only a basic desktop, and runs the menu there from the disc's
# autorun as an unprivileged user, with the web engine's sandbox on, on the
# tests' X server. Every page must look exactly as the snapshot tool draws
# it, a document link must reach the desktop, the movie must play, Escape
# must end it with 0, and no process may map a Qt library from elsewhere.
# Usage: disc_test.sh BUILD_DIR [DEBIAN_SUITE]
# It needs root to make the system and enter it; elsewhere it is skipped.
[ "$(id -u)" = 0 ] || { echo "SKIP: the disc test runs as root only"; exit 77; }
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/../support/debian_system.sh"
build=$(cd "$1" && pwd)

cmake --build "$build" --target disc >"$NW_TMP/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$NW_TMP/disc.log")"
suite=${2:-bookworm}
system="$build/debian-systems/$suite-basic-desktop"
read -rd '' -a basic_desktop <"$(dirname "$0")/../../tools/disc/basic_desktop_packages.txt" || true
nw_debian_system "$system" "$suite" "${basic_desktop[@]}"

medium="$NW_TMP/medium"
xorriso -osirrox on -indev "$build/disc/northwise.iso" -extract / "$medium" >"$NW_TMP/extract.log" 2>&1 ||
    nw_fail "cannot extract the image: $(cat "$NW_TMP/extract.log")"
[ -x "$medium/autorun" ] || nw_fail "the disc has no executable autorun at its root"
for file in start-northwise License.txt Readme.txt; do [ -f "$medium/$file" ] || nw_fail "the disc has no $file at its root"; done

# On a system the menu cannot run on, the start file says why in one
# sentence instead of leaving a loader error: each case is a system's
# answers to `uname -m` and `getconf GNU_LIBC_VERSION` (empty: it has no
# GNU C library) and the sentence. Without a display here:
# failure_window_test.sh shows the window.
oldest=$(grep -v '^#' "$(dirname "$0")/../../tools/disc/oldest_c_library.txt")
refusals=(
    "x86_64|glibc 2.30|This system is too old for the Northwise menu: it has version 2.30 of the GNU C library, and the menu needs $oldest or later."
    "x86_64|glibc 1.9|This system is too old for the Northwise menu: it has version 1.9 of the GNU C library, and the menu needs $oldest or later."
    "x86_64|glibc 2.30.9|This system is too old for the Northwise menu: it has version 2.30 of the GNU C library, and the menu needs $oldest or later."
    "x86_64|musl libc|The Northwise menu cannot run on this system: it has no GNU C library, and the menu needs version $oldest or later."
    "x86_64||The Northwise menu cannot run on this system: it has no GNU C library, and the menu needs version $oldest or later."
    "aarch64|glibc 2.36|The Northwise menu cannot run on this system: it is a aarch64 system, and the menu runs on 64-bit PC (x86_64) systems only."
)
# Where the disc carries the browser edition, each sentence names its page.
page_clause=
[ ! -f "$medium/Northwise.html" ] || page_clause=" Open Northwise.html on the disc in a web browser for its browser edition."
for refusal in "${refusals[@]}"; do
    IFS='|' read -r machine libc sentence <<<"$refusal"
    sentence+=$page_clause
    fake="$NW_TMP/fake-system"
    rm -rf "$fake"
    mkdir -p "$fake"
    printf '#!/bin/sh\necho "%s"\n' "$machine" >"$fake/uname"
    if [ -n "$libc" ]; then printf '#!/bin/sh\necho "%s"\n' "$libc" >"$fake/getconf"; else printf '#!/bin/sh\nexit 1\n' >"$fake/getconf"; fi
    chmod +x "$fake/uname" "$fake/getconf"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY PATH="$fake:$PATH" "$medium/autorun" >"$NW_TMP/refused.out" 2>&1 || status=$?
    [ "$status" = 1 ] && [ "$(cat "$NW_TMP/refused.out")" = "$sentence" ] ||
        nw_fail "on a system answering '$machine' and '$libc' autorun ended with $status and said '$(cat "$NW_TMP/refused.out")', not '$sentence'"
done
# Where the disc has the browser edition, the start on such a system opens
# its page with the desktop's opener and names it, also when started
# through a link to the start file (the page is a stand-in here).
with_page="$NW_TMP/with-page"
cp -al "$medium" "$with_page"
[ -f "$with_page/Northwise.html" ] || echo '<title>stand-in</title>' >"$with_page/Northwise.html"
mkdir -p "$NW_TMP/opener" "$NW_TMP/elsewhere"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$NW_TMP/opener/opened" >"$NW_TMP/opener/xdg-open"
chmod +x "$NW_TMP/opener/xdg-open"
ln -s "$with_page/start-northwise" "$NW_TMP/elsewhere/Northwise"
printf '#!/bin/sh\necho aarch64\n' >"$NW_TMP/opener/uname"
chmod +x "$NW_TMP/opener/uname"
status=0
env -u DISPLAY WAYLAND_DISPLAY=wayland-0 PATH="$NW_TMP/opener:$PATH" "$NW_TMP/elsewhere/Northwise" >"$NW_TMP/refused.out" 2>&1 || status=$?
sentence="The Northwise menu cannot run on this system: it is a aarch64 system, and the menu runs on 64-bit PC (x86_64) systems only. Its browser edition opens instead: Northwise.html on the disc."
[ "$status" = 1 ] && [ "$(cat "$NW_TMP/refused.out")" = "$sentence" ] ||
    nw_fail "on an aarch64 system with the browser edition, the start ended with $status and said '$(cat "$NW_TMP/refused.out")', not '$sentence'"
opened_page() { grep -qxF "$with_page/Northwise.html" "$NW_TMP/opener/opened" 2>/dev/null; }
nw_wait_until 10 "the browser edition's page $with_page/Northwise.html handed to xdg-open" opened_page
chmod -R a-w "$medium"
(cd "$medium" && find . -printf '%p %s %T@\n' | sort) >"$NW_TMP/medium.before"

# Where a desktop would mount it, under a name with a space, a quote and a
# non-ASCII letter.
mount_point="/media/$NW_SYSTEM_USER/NORTHWISE “disc” 'é'"
mkdir -p "$system$mount_point"
home="$NW_TMP/home"
mkdir -p "$home"
chown "$NW_SYSTEM_UID:$NW_SYSTEM_UID" "$home"
nw_make_recorder
# The user's own library path, with a Qt library of its own: the disc's
# must come first, and what the menu starts gets the user's path back.
users_libraries="$NW_TMP/users libraries"
mkdir -p "$users_libraries"
echo 'int not_qt;' | gcc -x c -shared -Wl,-soname,libQt6Core.so.6 -o "$users_libraries/libQt6Core.so.6" - ||
    nw_fail "cannot build the user's stand-in Qt library"
# The customer reaches the recorder and its calls folder, not the medium,
# which stays read-only.
chmod a+rx "$NW_TMP"
chmod -R a+rwx "$NW_CALLS" "$NW_RECORDER_BIN"
# The menu runs in a process namespace of its own, so its window is told
# from any other by being new.
nw_remember_windows
nw_in_debian_system "$system" "$NW_SYSTEM_USER" --bind "$NW_TMP" "$NW_TMP" \
    --ro-bind "$medium" "$mount_point" --bind "$home" "/home/$NW_SYSTEM_USER" --chdir "$mount_point" \
    -- PATH="$NW_RECORDER_BIN:/usr/bin:/bin" LD_LIBRARY_PATH="$users_libraries" ./autorun >"$NW_TMP/program.log" 2>&1 &
NW_PID=$!

menu_window() { nw_new_windows | sed -n 1p; }
menu_shown() { [ -n "$(menu_window)" ]; }
nw_wait_until 60 "the menu's window from the disc" menu_shown
NW_WINDOW=$(menu_window)
eval "$(xdotool getwindowgeometry --shell "$NW_WINDOW" | sed 's/^/NW_WIN_/')"

# Every page, reached by its trigger, pixel for pixel as the snapshot tool
# draws it from the build.
"$build/northwise-snapshot" "$NW_TMP/expected" >"$NW_TMP/expected.log" 2>&1 || nw_fail "the snapshot tool failed: $(cat "$NW_TMP/expected.log")"
page_matches() { nw_grab "$NW_TMP/now.png"; [ "$(nw_pixel_difference "$NW_TMP/now.png" "$NW_TMP/expected/$1.png")" = 0 ]; }
expect_page() {
    nw_move_outside
    nw_wait_until 30 "the $1 page, pixel for pixel as the build draws it" page_matches "$1"
}
# The tour the snapshot tool took, which ends where it started.
for i in "${!NW_TOUR_PAGES[@]}"; do
    [ "${NW_TOUR_ELEMENTS[$i]}" = - ] || nw_click "${NW_TOUR_ELEMENTS[$i]}"
    expect_page "${NW_TOUR_PAGES[$i]}"
    if [ "${NW_TOUR_PAGES[$i]}" = ResourceKit ] && [ "$(nw_call_count)" = 0 ]; then
        nw_click ImgEndUser
        nw_expect_call 1 "$mount_point/northwise/License.txt" "ImgEndUser from the disc"
        [ "$(cat "$(find "$NW_CALLS" -name '*.library-path')")" = "$users_libraries" ] ||
            nw_fail "xdg-open got LD_LIBRARY_PATH '$(cat "$NW_CALLS"/*.library-path)', not the user's '$users_libraries'"
    fi
done
[ "$(nw_call_count)" = 1 ] || nw_fail "the tour never showed ResourceKit, where ImgEndUser is"

# The movie plays: its stage is drawn and moves.
nw_click Imagelbloverview
overview_window() { nw_new_windows | grep -vx "$NW_WINDOW" | sed -n 1p; }
overview_open() { [ -n "$(overview_window)" ]; }
nw_wait_until 30 "the overview window" overview_open
overview=$(overview_window)
stage_lit() {
    overview=$(overview_window)
    [ -n "$overview" ] && nw_capture "$overview" "$NW_TMP/stage-$1.png" || return 1
    [ "$(convert "$NW_TMP/stage-$1.png" -colorspace Gray -format '%[fx:mean > 0.2]' info:)" = 1 ]
}
nw_wait_until 60 "the movie's first frame" stage_lit first
moving() { stage_lit next && [ "$(nw_pixel_difference "$NW_TMP/stage-first.png" "$NW_TMP/stage-next.png")" -gt 500 ]; }
nw_wait_until 20 "the movie to move" moving

# Every process of the menu (the program and the web engine's helpers)
# takes its Qt from the disc, and the helpers run sandboxed.
pids=$(pgrep -f "^$mount_point/northwise/")
[ "$(wc -w <<<"$pids")" -ge 2 ] || nw_fail "expected the program and the web engine's helpers, found: $(pgrep -af "$mount_point")"
for pid in $pids; do
    outside=$(awk '{print $6}' "/proc/$pid/maps" 2>/dev/null | grep -i 'libQt6\|/qt6/' | grep -v "^$mount_point/" | sort -u || true)
    [ -z "$outside" ] || nw_fail "process $pid maps Qt from outside the disc: $outside"
done
if pgrep -af "^$mount_point/" | grep -q -- '--no-sandbox'; then nw_fail "a helper of the web engine runs without its sandbox"; fi

# Every process runs with one C library: the disc's where the system's is
# older, and then no library of the system's C library generation (nor one
# the disc carries for older systems) is mapped; else the system's, and
# nothing of the disc's generation is.
carried_version=$("$medium/northwise/ld-linux-x86-64.so.2" --version | grep -oP 'release version \K[0-9]+\.[0-9]+')
system_version=$(nw_in_debian_system "$system" root -- getconf GNU_LIBC_VERSION | grep -oP '[0-9]+\.[0-9]+')
generation=$(cd "$medium/northwise/older-systems" && ls; echo ld-linux-x86-64.so.2)
for pid in $pids; do
    # The mapped files' paths, which may hold spaces.
    files=$(sed -E 's/^([^ ]+ +){5}//' "/proc/$pid/maps" 2>/dev/null) || continue
    c_library=$(awk 'NR == FNR { generation[$0] = 1; next } { n = split($0, part, "/") } n && part[n] in generation' \
        <(echo "$generation") <(echo "$files") | sort -u)
    [ -n "$c_library" ] || nw_fail "process $pid maps no C library at all: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    if [ "$(printf '%s\n' "$system_version" "$carried_version" | sort -V | head -n1)" != "$carried_version" ]; then
        from_system=$(grep -v "^$mount_point/" <<<"$c_library" || true)
        [ -z "$from_system" ] || nw_fail "with the system's C library $system_version older than the disc's $carried_version, process $pid maps from the system: $from_system"
    else
        from_disc=$(grep "^$mount_point/" <<<"$c_library" || true)
        [ -z "$from_disc" ] || nw_fail "with the system's C library $system_version as new as the disc's $carried_version, process $pid maps the disc's: $from_disc"
    fi
done

nw_click_in_shown overview_window cmdReturn
overview_closed() { ! overview_open; }
nw_wait_until 20 "the overview to close after Return" overview_closed
nw_key Escape
nw_expect_exit 0 "Escape on the disc's menu"

(cd "$medium" && find . -printf '%p %s %T@\n' | sort) >"$NW_TMP/medium.after"
cmp -s "$NW_TMP/medium.before" "$NW_TMP/medium.after" || nw_fail "files on the medium changed: $(diff "$NW_TMP/medium.before" "$NW_TMP/medium.after" | head)"
echo "PASS"
