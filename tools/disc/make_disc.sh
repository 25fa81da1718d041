#!/usr/bin/env bash
# Makes the disc image: the start files at its root and, below, the menu with
# everything it needs that a basic desktop does not have, relocatable so it
# runs from wherever the disc is mounted. Each step is a function of
# disc_steps.sh; read in order they are the disc's table of contents.
#
#   make_disc.sh BUILD_DIR OUTPUT_DIR
#
# BUILD_DIR is a built tree; what `cmake --install` puts in the program's
# private folder is the disc's northwise/, and disc/ holds the programs
# that run from the disc (the read-ahead, the failure window). OUTPUT_DIR
# receives root/ (the disc's tree) and northwise.iso. The start set and
# the movie set (the parts of files the menu reads before its first frame,
# and the overview up to the movie's first frame) are those recorded in
# BUILD_DIR/recorded-sets/ (tools/drive/record_sets.sh), else the committed
# tools/disc/start_set.txt and movie_set.txt; with
# NORTHWISE_DISC_WITHOUT_SETS set the disc has none (for recording them:
# its warm-up reads the web engine's pack alone, as a plain file).
set -Eeuo pipefail

build=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shipped=$(cd "$here/../../disc" && pwd)
source "$here/disc_steps.sh"
trap 'fail "line $LINENO: $BASH_COMMAND ended with status $?"' ERR
check_tools

stage_installed_tree        # root/northwise/: what the install puts in lib/northwise/
keep_one_ruffle_core        # the player's runtime, for engines with WebAssembly's extensions
add_web_engine_files "$build/disc/northwise-read-ahead"  # the engine's helper, resource packs, locale; the read-ahead
add_qt_plugins              # X11, Wayland, printing; qt.conf
carry_library_closure       # northwise/lib/: what a basic desktop lacks
set_run_paths               # stripped, each binary finding lib/ relative to itself
pack_web_engine             # packed/: the web engine's library, unpacked into memory for the movie
carry_older_systems_files   # the carried loader and older-systems/
add_failure_window "$build/disc/northwise-failure-window"  # says a failure on any C library from the oldest on
check_sets "$build/recorded-sets"  # the sets without the parts of files changed since
write_sets                  # northwise/start-set, northwise/warm-up-set
write_start_files           # autorun, start-northwise
add_windows_edition         # windows/, autorun.inf
add_browser_edition         # Northwise.html and browser/: the menu in a web browser
"$here/gather_licences.sh" "$stage" "$build" "$here/../../node_modules"  # licenses/: the other makers' notices
order_disc                  # the start set first, then the movie set, then the rest
write_image                 # northwise.iso, the Linux edition's folder compressed
"$here/joliet_documents.py" "$out/northwise.iso"  # Windows' view: the root's documents with its line ends
