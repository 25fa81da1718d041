#!/usr/bin/env bash
# tree_listing.sh DIR LISTING: writes every file of DIR with its size and
# time to LISTING, but only when that changed, so that a build step that
# depends on LISTING is made again when any file of DIR changes, and only then.
set -euo pipefail
dir=$1 listing=$2
new=$(cd "$dir" && find . -type f -printf '%P %s %T@\n' | LC_ALL=C sort)
[ -f "$listing" ] && [ "$(cat "$listing")" = "$new" ] || printf '%s\n' "$new" >"$listing"
