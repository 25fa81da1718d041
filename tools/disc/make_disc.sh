#!/usr/bin/env bash
# Makes the disc image: the start files at its root and, below, the menu with
# everything it needs that a basic desktop does not have, relocatable so it
# runs from wherever the disc is mounted.
#
#   make_disc.sh PROGRAM_DIR OUTPUT_DIR
#
# PROGRAM_DIR holds the built program, its player module, documents and
# movie (as the build lays them out); OUTPUT_DIR receives root/ (the disc's
# tree) and northwise.iso.
set -euo pipefail

program_dir=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stage="$out/root"
app="$stage/northwise"

qt_libexec=$(qtpaths6 --query QT_INSTALL_LIBEXECS)
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
qt_data=$(qtpaths6 --query QT_INSTALL_DATA)
qt_translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)

rm -rf "$stage" "$out/northwise.iso"
mkdir -p "$app/lib" "$app/libexec" "$app/plugins" "$app/qt/resources" "$app/qt/translations/qtwebengine_locales"

# The menu and what it hands to the desktop or the player.
install -m 755 "$program_dir/northwise" "$app/northwise"
install -m 644 "$program_dir/libnorthwise-player.so" "$app/libnorthwise-player.so"
for document in License.txt Readme.txt; do
  install -m 644 "$program_dir/$document" "$app/$document"
  install -m 644 "$program_dir/$document" "$stage/$document"
done
player="resources/Overview/player"
mkdir -p "$app/$player/ruffle"
install -m 644 "$program_dir/$player/player.html" "$program_dir/$player/Overview.swf" "$app/$player/"
# This web engine supports WebAssembly's extensions, so Ruffle loads only
# the extended core; the disc test plays the movie with nothing else there.
install -m 644 "$program_dir/$player/ruffle/ruffle.js" "$app/$player/ruffle/"
while read -r runtime_file; do
  install -m 644 "$program_dir/$player/ruffle/$runtime_file" "$app/$player/ruffle/"
done <"$here/ruffle_files.txt"

# The web engine's helper process, its resource packs and one locale.
install -m 755 "$qt_libexec/QtWebEngineProcess" "$app/libexec/"
for pack in qtwebengine_resources.pak qtwebengine_resources_100p.pak qtwebengine_resources_200p.pak; do
  install -m 644 "$qt_data/resources/$pack" "$app/qt/resources/"
done
install -m 644 "$qt_translations/qtwebengine_locales/en-US.pak" "$app/qt/translations/qtwebengine_locales/"

# Qt's plugins for X11, Wayland and printing.
while read -r plugin; do
  [ -n "$plugin" ] || continue
  mkdir -p "$app/plugins/$(dirname "$plugin")"
  install -m 644 "$qt_plugins/$plugin" "$app/plugins/$plugin"
done < <(cd "$qt_plugins" && ls platforms/libqxcb.so platforms/libqwayland-*.so xcbglintegrations/*.so \
  wayland-*/*.so printsupport/*.so platforminputcontexts/libcomposeplatforminputcontextplugin.so 2>/dev/null)

# Qt looks for its plugins, helper and data relative to qt.conf, which sits
# beside the program and beside the helper process.
printf '[Paths]\nPrefix = .\nLibraries = lib\nPlugins = plugins\nLibraryExecutables = libexec\nData = qt\nTranslations = qt/translations\n' >"$app/qt.conf"
printf '[Paths]\nPrefix = ..\nLibraries = lib\nPlugins = plugins\nLibraryExecutables = libexec\nData = qt\nTranslations = qt/translations\n' >"$app/libexec/qt.conf"

# Every library the binaries need that a basic desktop lacks, found the way
# the loader finds it here.
mapfile -t elves < <(find "$app" -type f \( -name '*.so*' -o -perm -u+x \) -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
mapfile -t system_libs < <(grep -v '^#' "$here/basic_desktop_libraries.txt" | sed '/^$/d')
declare -A from_system=()
for soname in "${system_libs[@]}"; do from_system[$soname]=1; done
declare -A carried=()
queue=("${elves[@]}")
while [ ${#queue[@]} -gt 0 ]; do
  elf=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r soname path; do
    [ -n "${from_system[$soname]:-}" ] && continue
    [ -n "${carried[$soname]:-}" ] && continue
    if [ "$path" = "not" ]; then echo "make_disc: $soname, needed by $elf, is not on this machine" >&2; exit 1; fi
    carried[$soname]=1
    install -m 644 "$(readlink -f "$path")" "$app/lib/$soname"
    queue+=("$app/lib/$soname")
  done < <(ldd "$elf" | awk '$2 == "=>" {print $1, $3}')
done

# Strip what ships and make every binary find the carried libraries relative
# to itself.
for elf in "${elves[@]}" "$app"/lib/*; do
  strip --strip-unneeded "$elf"
  case "$elf" in
    "$app"/lib/*) origin='$ORIGIN' ;;
    "$app"/plugins/*) origin='$ORIGIN/../../lib' ;;
    "$app"/libexec/*) origin='$ORIGIN/../lib' ;;
    *) origin='$ORIGIN/lib' ;;
  esac
  patchelf --set-rpath "$origin" "$elf"
done

# The start files a desktop looks for at the root.
glibc=$(for elf in "${elves[@]}" "$app"/lib/*; do objdump -T "$elf"; done | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n1)
sed "s/@GLIBC@/$glibc/" "$here/start-northwise.in" >"$stage/start-northwise"
chmod 755 "$stage/start-northwise"
install -m 755 "$here/autorun" "$stage/autorun"

find "$stage" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-0}" {} +
xorriso -as mkisofs -quiet -R -J -joliet-long -V NORTHWISE -o "$out/northwise.iso" "$stage"
echo "Disc image: $out/northwise.iso ($(du -m "$out/northwise.iso" | cut -f1) MB)"
