#!/usr/bin/env bash
# Whether the disc's start and movie sets still fit the files they give
# parts of: each was recorded with the checksums of those files as the disc
# carries them (start_set.sha256, movie_set.sha256), and a file changed
# since (a new build of a library) has its parts elsewhere; a file read
# whole that the disc no longer has, or a folder read whole (Ruffle's
# runtime) that has no file left, is stale too. Quiet when they
# fit; else the stale files on standard output, one a line, one line on
# standard error naming them and the command that records the sets again,
# and status 1.
#
#   check_sets.sh DISC_TREE [SETS_DIR]      (SETS_DIR: this folder by default)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$1
sets=${2:-$here}
stale=()
missing=()
for kind in start movie; do
    if [ ! -f "$sets/${kind}_set.txt" ] || [ ! -f "$sets/${kind}_set.sha256" ]; then
        missing+=("(no $kind set)")
        continue
    fi
    mapfile -t -O "${#stale[@]}" stale < <(cd "$tree" && sha256sum --check --quiet "$sets/${kind}_set.sha256" 2>/dev/null | sed -n 's/: FAILED.*$//p')
    # What it reads whole (the program's own files, Ruffle's runtime), by name.
    whole=$("$here/disc_set.py" missing "$tree" "$sets/${kind}_set.txt") || { echo "check_sets: cannot read $sets/${kind}_set.txt" >&2; exit 2; }
    [ -z "$whole" ] || mapfile -t -O "${#stale[@]}" stale <<<"$whole"
done
[ ${#stale[@]} -eq 0 ] && [ ${#missing[@]} -eq 0 ] && exit 0
[ ${#stale[@]} -eq 0 ] || printf '%s\n' "${stale[@]}" | sort -u
echo "check_sets: the disc's start and movie sets no longer fit $(printf '%s\n' "${stale[@]}" "${missing[@]}" | sed '/^$/d' | sort -u | paste -sd' '): record them again with sudo tools/drive/record_sets.sh" >&2
exit 1
