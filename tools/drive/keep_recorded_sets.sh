#!/usr/bin/env bash
# A developer's command: makes the sets recorded in a build folder
# (tools/drive/record_sets.sh) the committed ones in tools/disc/, and shows
# what changed there, for the commit.
#
#   tools/drive/keep_recorded_sets.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
recorded="${1:-$top/build}/recorded-sets"
for file in start_set.txt start_set.sha256 movie_set.txt movie_set.sha256; do
    [ -f "$recorded/$file" ] || { echo "keep_recorded_sets: no $file in $recorded (record them with sudo tools/drive/record_sets.sh)" >&2; exit 1; }
done
cp "$recorded"/{start,movie}_set.{txt,sha256} "$top/tools/disc/"
git -C "$top" diff --stat -- tools/disc/
