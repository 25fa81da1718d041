#!/usr/bin/env bash
# The browser edition's movie clicked in Chromium from a read-only file://
# folder, alternating with the same folder served over http:
# browser_movie_bench.mjs over the movie stage's folder that the tests'
# build makes (build/tests/browser/movie-stage), with the load average
# before and after.
# bench/browser_movie_bench.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
folder=$(cd "$build/tests/browser/movie-stage" && pwd) ||
    { echo "no movie stage folder in $build: build with -DBUILD_TESTING=ON first" >&2; exit 1; }
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
bwrap --dev-bind / / --ro-bind "$folder" /media/northwise-disc node "$here/browser_movie_bench.mjs" /media/northwise-disc "$here/../node_modules" "${2:-5}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
