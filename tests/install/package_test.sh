# The Debian package: made with cpack, checked by lintian, installed with
# apt-get into a throw-away minimal Debian 12, run there by a user on the
# tests' X server until its window shows, ended with Escape, then purged
# without a file left behind.
# Usage: package_test.sh BUILD_DIR
# The minimal system and the downloaded packages stay in BUILD_DIR/package-test
# for the next run. Needs root (chroot, mounts); skips otherwise.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the package test needs root for chroot and mounts"; exit 77; }
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
build=$(realpath "$1")
cache="$build/package-test"
# The test runs in a mount namespace of its own, so its mounts (/dev, /proc,
# the X socket) vanish with it however it ends; the work folder is removed
# from out here, where those mounts were never seen.
if [ -z "${NORTHWISE_PACKAGE_TEST_WORK:-}" ]; then
    mkdir -p "$cache/apt-archives/partial"
    work=$(mktemp -d "$cache/run.XXXXXX")
    status=0
    unshare --mount --propagation private env NORTHWISE_PACKAGE_TEST_WORK="$work" bash "$0" "$@" || status=$?
    rm -rf "$work"
    exit "$status"
fi
work=$NORTHWISE_PACKAGE_TEST_WORK
root="$work/root"
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
    xdotool keyup Escape 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

# wait_until SECONDS WHAT COMMAND... : polls until COMMAND succeeds.
wait_until() {
    local tries=$(($1 * 10)) what=$2
    shift 2
    until "$@" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

echo "== package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(find "$work/cpack" -maxdepth 1 -name 'northwise_*.deb')
[ -n "$deb" ] || fail "cpack made no northwise_*.deb"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends
dpkg-deb --field "$deb" Depends | grep -qw xdg-utils || fail "the package does not depend on xdg-utils"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "the package's dependencies were not computed from its binaries"

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "== a minimal Debian 12"
# The same Debian archive (and updates) as this machine's apt uses.
sources=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | sort -u |
    awk '$2 ~ /^bookworm(-updates|-security)?$/ { print "deb " $1 " " $2 " main" }')
mirror=$(awk '$3 == "bookworm" { print $2; exit }' <<<"$sources")
[ -n "$mirror" ] || fail "this machine's apt has no Debian bookworm archive to install from"
base="$cache/bookworm-minbase"
if [ ! -d "$base" ]; then
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        fail "debootstrap failed; see $cache/debootstrap.log"
    mv "$base.partial" "$base"
fi
cp -a "$base" "$root"
echo "$sources" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq || fail "apt-get update failed in the minimal system"
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -30 "$work/install.log"; fail "apt-get could not install the package"; }
in_root dpkg -L northwise >"$work/files"
echo "installed $(wc -l <"$work/files") paths"

echo "== run as a user"
in_root useradd --create-home nwtest
chroot --userspec=nwtest:nwtest "$root" env -i HOME=/home/nwtest PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
    northwise >"$work/program.log" 2>&1 &
program_pid=$!
window=
find_window() { window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Northwise$' | head -n 1); [ -n "$window" ]; }
wait_until 60 "the menu's window from the installed package (output: $(cat "$work/program.log"))" find_window
# On X11 docks match the window to the entry by its class.
entry="$root/usr/share/applications/example.northwise.menu.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    fail "the window's class ($(xprop -id "$window" WM_CLASS)) is not the entry's StartupWMClass $wm_class"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the installed menu ended with status $status after Escape: $(cat "$work/program.log")"

echo "== apt-get purge northwise"
in_root apt-get purge -y -qq northwise >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge failed"; }
left=()
while read -r path; do
    # Shared folders such as /usr/bin stay; anything else of the package must go.
    if [ -L "$root$path" ] || [ -f "$root$path" ]; then left+=("$path"); fi
done <"$work/files"
for folder in /usr/lib/northwise /usr/share/doc/northwise; do [ ! -e "$root$folder" ] || left+=("$folder"); done
while read -r path; do left+=("${path#"$root"}"); done < <(find "$root" -xdev -iname '*northwise*' \
    -not -path "$root/tmp/*" -not -path "$root/var/lib/dpkg/*" -not -path "$root/var/cache/apt/*" -not -path "$root/var/log/*")
[ ${#left[@]} -eq 0 ] || fail "left behind after purge: ${left[*]}"
echo "PASS"
