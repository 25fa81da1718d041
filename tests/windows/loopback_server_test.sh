# Runs the loopback server's test under Wine without a display, on a movie
# folder made here: the page, a runtime, a movie, License.txt beside the
# folder, and links in the folder that lead out of it, to a file and to a
# folder, as a user could lay them.
# Usage: loopback_server_test.sh PATH/TO/loopback_server_test.exe
source "$(dirname "$0")/wine_lib.sh"
folder=$(mktemp -d /tmp/northwise-served.XXXXXX)
nw_at_exit 'rm -rf "$folder"'
mkdir -p "$folder/movie/ruffle"
echo '<html>the page on disc, never served as it is</html>' >"$folder/movie/player.html"
echo 'window.RufflePlayer = {};' >"$folder/movie/ruffle/ruffle.js"
head -c 70000 /dev/urandom >"$folder/movie/ruffle/core.wasm"
head -c 300000 /dev/urandom >"$folder/movie/Overview.swf"
echo secret >"$folder/License.txt"
ln -s ../License.txt "$folder/movie/leak.txt"
ln -s .. "$folder/movie/outside"
nw_wine_prefix
served=$(env -u DISPLAY winepath -w "$folder/movie" 2>"$folder/winepath.err") ||
    nw_fail "winepath could not name $folder/movie: $(cat "$folder/winepath.err")"
NORTHWISE_SERVED_FOLDER=$served env -u DISPLAY wine "$1"
