# cmake --install: the installed tree holds exactly the program, its player
# module, page, runtime and movie, the documents and the desktop files, all
# valid, stripped and free of this machine's paths; the installed program
# answers --help, --version and a wrong option without a display, and with
# the build folder out of sight it shows the menu, hands the installed
# documents to the desktop and plays the movie (the end-to-end scripts, run
# on the installed copy).
# Usage: install_tree_test.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/../support/failures.sh"

build=$(realpath "$1")
source=$(realpath "$2")
# Where the build puts the program's private folder, the player module and
# the movie.
[ -n "${NORTHWISE_INSTALL_DIR:-}" ] && [ -n "${NORTHWISE_PLAYER_MODULE:-}" ] && [ -n "${NORTHWISE_OVERVIEW_MOVIE:-}" ] ||
    nw_fail "NORTHWISE_INSTALL_DIR, NORTHWISE_PLAYER_MODULE or NORTHWISE_OVERVIEW_MOVIE is not set; run the tests through ./test.sh"
private=$NORTHWISE_INSTALL_DIR
player=$private/$(dirname "$NORTHWISE_OVERVIEW_MOVIE")
e2e="$source/tests/e2e"

tmp=$(mktemp -d /tmp/northwise-install.XXXXXX)
nw_at_exit 'rm -rf "$tmp"'
prefix="$tmp/usr"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
id=example.northwise.menu

echo "== the installed files"
expected=(
    bin/northwise
    $private/northwise
    $private/$NORTHWISE_PLAYER_MODULE
    $private/License.txt
    $private/Readme.txt
    $private/$NORTHWISE_OVERVIEW_MOVIE
    $player/player.html
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/doc/northwise/copyright
    share/doc/northwise/changelog.gz
    share/man/man1/northwise.1.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
ruffle="$source/node_modules/@ruffle-rs/ruffle"
for file in "$ruffle"/ruffle.js "$ruffle"/core.ruffle.*.js "$ruffle"/*.wasm; do
    expected+=("$player/ruffle/$(basename "$file")")
done
actual=$(cd "$prefix" && find . -not -type d | sed 's|^\./||' | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual") || nw_fail "the installed files differ from the list (< missing, > extra)"
[ "$(readlink "$prefix/bin/northwise")" = "../$private/northwise" ] ||
    nw_fail "bin/northwise points at $(readlink "$prefix/bin/northwise"), not ../$private/northwise"

echo "== desktop entry and metainfo"
desktop-file-validate "$prefix/share/applications/$id.desktop" || nw_fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || nw_fail "appstreamcli refuses the metainfo"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || nw_fail "the entry does not name the icon $id"
for size in 16 24 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || nw_fail "the ${size}x${size} icon is $got"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || nw_fail "the scalable icon is not SVG"

echo "== no path of this machine, stripped binaries"
if grep -rlF "$source" "$prefix"; then nw_fail "installed files name the source or build folder $source"; fi
for binary in "$private/northwise" "$private/$NORTHWISE_PLAYER_MODULE"; do
    file "$prefix/$binary" | grep -q 'not stripped' && nw_fail "$binary is not stripped"
done

echo "== command line without a display"
run_bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/northwise" "$@" >"$tmp/out" 2>"$tmp/err"; }
status=0; run_bare --help || status=$?
[ "$status" = 0 ] && [ "$(head -n 1 "$tmp/out")" = "Usage: northwise [--help | --version]" ] ||
    nw_fail "--help: status $status, output: $(cat "$tmp/out" "$tmp/err")"
status=0; run_bare --version || status=$?
[ "$status" = 0 ] && grep -qx 'northwise [0-9.]*' "$tmp/out" || nw_fail "--version: status $status, output: $(cat "$tmp/out" "$tmp/err")"
status=0; run_bare --bogus || status=$?
[ "$status" = 2 ] && [ "$(head -n 1 "$tmp/err")" = "northwise: unknown option '--bogus'" ] &&
    [ "$(sed -n 2p "$tmp/err")" = "Usage: northwise [--help | --version]" ] && [ ! -s "$tmp/out" ] ||
    nw_fail "--bogus: status $status, output: $(cat "$tmp/out" "$tmp/err")"

echo "== the installed menu, build folder out of sight"
# The scripts aim with the snapshot tool's rectangles; a copy outside the
# build folder stays in sight.
cp "$NORTHWISE_SNAPSHOT" "$tmp/northwise-snapshot"
export NORTHWISE_SNAPSHOT="$tmp/northwise-snapshot"
# Also where no set -e holds (the bash -c below), the first failure ends it.
run_e2e() {
    bash "$e2e/escape_key_test.sh" "$prefix/bin/northwise" &&
        bash "$e2e/overview_movie_test.sh" "$prefix/bin/northwise"
}
if [ "$(id -u)" -eq 0 ]; then
    # An empty folder mounted over the build folder, seen by this run only.
    export -f run_e2e
    export prefix e2e
    unshare --mount --propagation private bash -c "mount -t tmpfs none '$build' && cd / && run_e2e"
else
    echo "(not root: the build folder stays in sight)"
    run_e2e
fi
echo "PASS"
