# The Debian package: made with cpack, checked by lintian, installed with
# apt-get into a throw-away minimal Debian 12, run there by a user on the
# tests' X server until its window shows, ended with Escape, then purged
# without a file left behind.
# Usage: package_test.sh BUILD_DIR
# The minimal system and the downloaded packages stay in
# BUILD_DIR/debian-systems for the next run. Needs root; skips otherwise.
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the package test needs root to make and enter a Debian system"; exit 77; }
source "$(dirname "$0")/../support/debian_system.sh"
source "$(dirname "$0")/../support/polling.sh"
source "$(dirname "$0")/../support/x_windows.sh"
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
build=$(realpath "$1")
systems="$build/debian-systems"
archives="$systems/apt-archives"
mkdir -p "$archives/partial"
work=$(mktemp -d "$systems/package-test.XXXXXX")
NW_CHECK_ERR="$work/check.err"
nw_fail_details() { [ ! -s "$work/program.log" ] || { echo "--- program output:"; cat "$work/program.log"; }; }
program_pid=
cleanup() {
    nw_stop "$program_pid"
    xdotool keyup Escape 2>/dev/null || true
    rm -rf "$work"
}
nw_at_exit cleanup
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

echo "== package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || nw_fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/cpack" -maxdepth 1 -name 'northwise_*.deb')
[ -n "$deb" ] || nw_fail "cpack made no northwise_*.deb"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends
dpkg-deb --field "$deb" Depends | grep -qw xdg-utils || nw_fail "the package does not depend on xdg-utils"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || nw_fail "the package's dependencies were not computed from its binaries"

echo "== lintian"
lintian --fail-on error "$deb" || nw_fail "lintian reports errors"

echo "== a minimal Debian 12"
nw_debian_system "$systems/bookworm-minbase" bookworm
root="$work/root"
cp -a "$systems/bookworm-minbase" "$root"
# Downloaded packages are kept for the next run.
in_root() { nw_in_debian_system "$root" root --bind "$archives" /var/cache/apt/archives --ro-bind "$work/cpack" /packages -- "$@"; }

echo "== apt-get install ./$(basename "$deb")"
in_root apt-get update -qq || nw_fail "apt-get update failed in the minimal system"
in_root apt-get install -y -qq --no-install-recommends "/packages/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    nw_fail "apt-get could not install the package: $(tail -30 "$work/install.log")"
in_root dpkg -L northwise >"$work/files"
echo "installed $(wc -l <"$work/files") paths"

echo "== run as a user"
nw_remember_windows
nw_in_debian_system "$root" "$NW_SYSTEM_USER" -- northwise >"$work/program.log" 2>&1 &
program_pid=$!
window=
find_window() { window=$(nw_new_windows | sed -n 1p); [ -n "$window" ]; }
nw_wait_until 60 "the menu's window from the installed package" find_window
# On X11 docks match the window to the entry by its class.
entry="$root/usr/share/applications/example.northwise.menu.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    nw_fail "the window's class ($(xprop -id "$window" WM_CLASS)) is not the entry's StartupWMClass $wm_class"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || nw_fail "the installed menu ended with status $status after Escape"

echo "== apt-get purge northwise"
in_root apt-get purge -y -qq northwise >"$work/purge.log" 2>&1 || nw_fail "apt-get purge failed: $(cat "$work/purge.log")"
left=()
while read -r path; do
    # Shared folders such as /usr/bin stay; anything else of the package must go.
    if [ -L "$root$path" ] || [ -f "$root$path" ]; then left+=("$path"); fi
done <"$work/files"
for folder in /usr/lib/northwise /usr/share/doc/northwise; do [ ! -e "$root$folder" ] || left+=("$folder"); done
while read -r path; do left+=("${path#"$root"}"); done < <(find "$root" -xdev -iname '*northwise*' \
    -not -path "$root/var/lib/dpkg/*" -not -path "$root/var/cache/apt/*" -not -path "$root/var/log/*")
[ ${#left[@]} -eq 0 ] || nw_fail "left behind after purge: ${left[*]}"
echo "PASS"
