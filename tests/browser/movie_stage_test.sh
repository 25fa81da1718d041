#!/usr/bin/env bash
# The browser edition's movie in one engine (chromium, firefox or webkit):
# the movie stage's folder as the build made it, and a copy whose movie is
# broken, each bound read-only at a folder of its own as a disc would be,
# driven by movie_stage_test.mjs. WebKitGTK gets an X server of its own.
# movie_stage_test.sh ENGINE; NORTHWISE_BROWSER_MOVIE names the folder.
source "$(dirname "$0")/../support/failures.sh"
engine=$1
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
folder=${NORTHWISE_BROWSER_MOVIE:?the built movie stage folder}
player=$(dirname "$NORTHWISE_OVERVIEW_MOVIE")
movie=$(basename "$NORTHWISE_OVERVIEW_MOVIE")

work=$(mktemp -d /tmp/northwise-browser-movie.XXXXXX)
nw_at_exit 'rm -rf "$work"'
# The broken copy: the movie's bytes are no movie, and its data scripts
# carry those bytes.
cp -r "$folder" "$work/broken"
head -c 4096 /dev/urandom >"$work/broken/$player/$movie"
carried=("$movie=$work/broken/$player/$movie")
for wasm in "$work/broken/$player"/ruffle/*.wasm; do carried+=("ruffle/$(basename "$wasm")=$wasm"); done
python3 "$top/host/web/movie_data_scripts.py" "$work/broken/$player" "$NORTHWISE_PLAYER_DATA_INDEX" "${carried[@]}" ||
    nw_fail "could not write the broken movie's data scripts"

x=()
[ "$engine" != webkit ] || x=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${x[@]}" bwrap --dev-bind / / --ro-bind "$folder" /media/northwise-disc --ro-bind "$work/broken" /media/northwise-broken \
    node "$here/movie_stage_test.mjs" "$engine" /media/northwise-disc /media/northwise-broken \
    "$top/host/movie_notice_words.h" "$top/node_modules" || nw_fail "the movie stage in $engine (above)"
