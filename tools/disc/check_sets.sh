#!/usr/bin/env bash
# Whether the disc's start and movie sets still fit the files they give
# parts of: each was recorded with the checksums of those files as the disc
# carries them (start_set.sha256, movie_set.sha256), and a file changed
# since (a new build of a library) has its parts elsewhere. Quiet when they
# fit; else one line naming the stale files and the command that records
# the sets again, and status 1.
#
#   check_sets.sh DISC_TREE
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$1
stale=()
for kind in start movie; do
    if [ ! -f "$here/${kind}_set.txt" ] || [ ! -f "$here/${kind}_set.sha256" ]; then
        stale+=("(no $kind set)")
        continue
    fi
    mapfile -t -O "${#stale[@]}" stale < <(cd "$tree" && sha256sum --check --quiet "$here/${kind}_set.sha256" 2>/dev/null | sed -n 's/: FAILED.*$//p')
done
[ ${#stale[@]} -eq 0 ] && exit 0
echo "check_sets: the disc's start and movie sets no longer fit $(printf '%s\n' "${stale[@]}" | sort -u | paste -sd' '): record them again with sudo tools/drive/record_sets.sh" >&2
exit 1
