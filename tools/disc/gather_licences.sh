#!/usr/bin/env bash
# Puts on the disc the licence of every part of it that other makers wrote,
# taken from the package it came from, so that a new library brings its
# notice with it: for a file a Debian package ships, that package's
# copyright file and the full texts it refers to in
# /usr/share/common-licenses; for a file of an npm package, its licence
# files; for a program this build linked, the same for everything its link
# took from packages (static runtimes, libraries and headers compiled in);
# for a script that carries a part of another file of its edition as
# base64, that file's. licenses/Index.txt names the text of each such file.
# A program or library (ELF, Windows, WebAssembly, or a script holding
# WebAssembly) that neither a package nor this build made stops the disc.
#
#   gather_licences.sh ROOT BUILD_DIR NODE_MODULES
#
# ROOT is the disc's tree; BUILD_DIR the Linux build, with the Windows
# edition's in BUILD_DIR/windows and the browser edition's in BUILD_DIR/web.
set -Eeuo pipefail

root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
node_modules=$(cd "$3" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
licenses=$root/licenses
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "gather_licences: $*" >&2; exit 1; }

is_elf() { [ "$(head -c4 "$1" | tr -d '\0')" = $'\x7fELF' ]; }
# A program of other makers' code: ELF, Windows, WebAssembly (its magic
# \0asm), or a script carrying WebAssembly as base64 (AGFzbQ).
is_program() {
  is_elf "$1" || [ "$(head -c2 "$1" | tr -d '\0')" = MZ ] || [ "$(head -c4 "$1" | tr -d '\0')" = asm ] || grep -q AGFzbQ "$1"
}
build_id() { readelf -n "$1" 2>/dev/null | awk '/Build ID/ { print $3; exit }'; }

# What identifies a file as the one a package or the build holds, whatever
# the disc did to it: an ELF's build ID survives stripping and new run
# paths; a packed file is what it unpacks to; else its bytes.
identity() {
  case $1 in
    *.zst) zstd -q -dc --long=31 "$1" >"$work/unpacked" && identity "$work/unpacked" ;;
    *) if is_elf "$1"; then echo "elf:$(build_id "$1")"; else sha256sum "$1" | cut -d' ' -f1; fi ;;
  esac
}
same_file() { [ "$(identity "$1")" = "$(identity "$2")" ]; }

rm -rf "$licenses"
mkdir -p "$licenses"
mapfile -t files < <(cd "$root" && find . -type f -not -path ./licenses/\* | sed 's|^\./||' | LC_ALL=C sort)

# Every Debian file with the name of one on the disc (or with the name it
# had before the disc added an extension), asked of dpkg in one go.
for file in "${files[@]}"; do
  name=$(basename "$file")
  printf '*/%s\n' "$name"
  [ "${name%.*}" = "$name" ] || printf '*/%s\n' "${name%.*}"
done | sort -u >"$work/patterns"
xargs -d '\n' dpkg -S <"$work/patterns" 2>/dev/null | awk -F': ' '{ n = split($1, p, ", "); print p[1], $2 }' >"$work/candidates" || true

# What this build linked (the program, its player module, the disc's
# helpers; the Windows program; the browser edition's script), as ninja
# names its outputs: the ELF ones by build ID, the others by their bytes.
linked_outputs() {
  [ -f "$1/build.ninja" ] || return 0
  ninja -C "$1" -t targets all | awk -F': ' -v dir="$1" '$2 ~ /_LINKER__/ && $2 !~ /STATIC/ { print dir "/" $1 }'
}
linked_outputs "$build" | while read -r path; do [ ! -f "$path" ] || echo "$(identity "$path") $path"; done >"$work/built"
for edition in windows web; do
  linked_outputs "$build/$edition" | while read -r path; do [ ! -f "$path" ] || echo "$(identity "$path") $path"; done >>"$work/built"
done

: >"$work/found"
linked=() unknown=()
for file in "${files[@]}"; do
  name=$(basename "$file")
  notice=
  while read -r package path; do
    [ -f "$path" ] && same_file "$root/$file" "$path" || continue
    notice="deb $package"
    break
  done < <(awk -v a="$name" -v b="${name%.*}" '{ n = split($2, s, "/") } s[n] == a || s[n] == b' "$work/candidates")
  if [ -z "$notice" ]; then
    while read -r path; do
      cmp -s "$root/$file" "$path" || continue
      dir=$(dirname "$path")
      while [ ! -f "$dir/package.json" ] && [ "$dir" != "$node_modules" ]; do dir=$(dirname "$dir"); done
      [ -f "$dir/package.json" ] && notice="npm $dir" && break
    done < <(find "$node_modules" -name "$name" -type f)
  fi
  made=
  [ -n "$notice" ] || made=$(awk -v id="$(identity "$root/$file")" '$1 == id { print $2; exit }' "$work/built")
  if [ -n "$notice" ]; then
    echo "$file $notice" >>"$work/found"
  elif [ -n "$made" ]; then
    linked+=("$file $made")
  else
    unknown+=("$file")
  fi
done

# A script carrying a part of another file of its edition (the same top
# folder) as base64 has that file's notice: the browser edition's data
# scripts bring Ruffle's WebAssembly to a page opened from file://.
cut -d' ' -f1 "$work/found" | "$here/carried_as_base64.py" "$root" "${unknown[@]}" |
  while read -r file carried; do
    awk -v file="$file" -v carried="$carried" '$1 == carried { $1 = file; print; exit }' "$work/found"
  done >"$work/carried"
cat "$work/carried" >>"$work/found"
for file in "${unknown[@]}"; do
  is_program "$root/$file" || continue
  grep -q "^$file " "$work/carried" ||
    fail "$file has no notice: no Debian package ships it, no npm package holds it, and this build did not make it"
done

# What the programs this build made took in from packages when linked:
# their link run again with ld's trace, and the headers their objects were
# compiled from (ninja's record of them); asked of dpkg in one go, each
# path also as the merged /usr names it. (Emscripten's script runtime,
# which its link writes around the WebAssembly, comes from the package its
# libraries come from.)
: >"$work/taken"
for entry in "${linked[@]}"; do
  read -r file made <<<"$entry"
  dir=$build
  case $made in "$build/windows/"*) dir=$build/windows ;; "$build/web/"*) dir=$build/web ;; esac
  output=${made#"$dir/"}
  # The same kind of output (Emscripten writes what the name's ending says).
  relinked=$work/relinked
  [[ $(basename "$output") != *.* ]] || relinked+=.${output##*.}
  command=$(ninja -C "$dir" -t commands "$output" | tail -n1)
  [[ "$command" == *" -o $output "* ]] || fail "cannot find how $output was linked in $dir"
  # Everything it writes goes to the work folder (an import library too).
  command=$(sed "s|--out-implib,[^ ]*|--out-implib,$work/relinked.a|" <<<"${command/ -o $output / -o $relinked -Wl,--trace }")
  (cd "$dir" && eval "$command") >"$work/trace" 2>&1 ||
    fail "linking $output again with a trace failed: $(tail -n 5 "$work/trace")"
  ninja -C "$dir" -t inputs "$output" | grep -E '\.(o|obj)$' >"$work/objects" || true
  { grep -o '^(\?/[^()]*' "$work/trace" | tr -d '(' || true
    (cd "$dir" && xargs -r ninja -t deps <"$work/objects" | awk '$1 ~ /^\//') ; } |
    sed 's/^ *//' | sort -u | { xargs -r -d '\n' realpath -q -e || true; } |
    sort -u | sed "s|^|$file\t|" >>"$work/taken"
done
cut -f2 "$work/taken" | sort -u | sed 'p; s|^/usr/|/|' | sort -u |
  xargs -r -d '\n' dpkg -S 2>/dev/null | awk -F': ' '{ n = split($1, p, ", "); print p[1], $2 }' |
  awk '{ print $2 "\t" $1 }' | sort -u >"$work/taken-by-path" || true
cut -f1 "$work/taken-by-path" | { xargs -r -d '\n' realpath -q -m || true; } | paste - "$work/taken-by-path" |
  awk -F'\t' '{ print $1, $3 }' | sort -u >"$work/taken-packages"
awk 'NR == FNR { package[$1] = $2; next } package[$2] { print $1, "deb", package[$2] }' "$work/taken-packages" FS='\t' "$work/taken" |
  sort -u >>"$work/found"

# The notices: for a Debian package its copyright file, one notice per
# source package (its binary packages' files are nearly always the same;
# differing ones are all kept); for an npm package its licence files.
declare -A notice_of=() written=()
while read -r package source version; do
  copyright=/usr/share/doc/${package%%:*}/copyright
  [ -s "$copyright" ] || fail "the Debian package $package has no $copyright"
  sum=$(sha256sum <"$copyright" | cut -d' ' -f1)
  notice_of[deb:$package]=$source.txt
  [ -z "${written[$source:$sum]:-}" ] || continue
  written[$source:$sum]=1
  { [ ! -s "$licenses/$source.txt" ] || printf '\n\n'
    printf 'From the Debian package %s, version %s:\n\n' "$package" "$version"
    cat "$copyright"; } >>"$licenses/$source.txt"
done < <(awk '$2 == "deb" { print $3 }' "$work/found" | sort -u |
  xargs -r dpkg-query -W -f='${binary:Package} ${source:Package} ${Version}\n')
while read -r dir; do
  read -r name version < <(python3 -c 'import json, sys; p = json.load(open(sys.argv[1])); print(p["name"], p["version"])' "$dir/package.json")
  notice=$(echo "$name" | tr -d '@' | tr '/' '-').txt
  notice_of[npm:$dir]=$notice
  mapfile -t texts < <(find "$dir" -maxdepth 1 -type f \( -iname 'licen[cs]e*' -o -iname 'copying*' \) | LC_ALL=C sort)
  [ ${#texts[@]} -gt 0 ] || fail "the npm package $name has no licence file in $dir"
  { echo "From the npm package $name, version $version:"
    for text in "${texts[@]}"; do printf '\n--- %s ---\n\n' "$(basename "$text")"; cat "$text"; done; } >"$licenses/$notice"
done < <(awk '$2 == "npm" { print $3 }' "$work/found" | sort -u)
while read -r file kind origin; do
  notice=${notice_of[$kind:$origin]:-}
  [ -n "$notice" ] || fail "dpkg-query does not know the package $origin, which ships $file"
  printf '%s\t%s\n' "$file" "$notice"
done <"$work/found" | sort -u >"$work/index"

# The full texts the Debian notices refer to, which a system other than
# Debian lacks.
mkdir -p "$licenses/common-licenses"
grep -ho '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]' "$licenses"/*.txt | sort -u |
  while read -r text; do
    [ -f "$text" ] || continue
    install -m 644 "$(readlink -f "$text")" "$licenses/common-licenses/$(basename "$text").txt"
  done

{ cat <<'EOF'
Software of other makers on this disc
=====================================

Each line names a file on the disc, or a program and a part of other
makers that it took in when it was built, then the file in this folder
with that part's licence. Where a text refers to
/usr/share/common-licenses/NAME, that licence is common-licenses/NAME.txt
here.

EOF
  awk -F'\t' '{ printf "%-60s %s\n", $1, $2 }' "$work/index"; } >"$licenses/Index.txt"
echo "Licences: $(find "$licenses" -type f | wc -l) files in licenses/, $(cut -f1 "$work/index" | sort -u | wc -l) files of the disc covered"
