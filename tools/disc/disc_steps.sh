# The steps of make_disc.sh, each a function, in the order it runs them.
# Sourced with build (the built tree), out (the output folder), here (this
# folder) and shipped (disc/, what runs from the disc) set; the steps share
# the constant paths below, and pass on what they find as named files in
# the output folder.
read_facts() { grep -v '^#' "$1" | sed '/^$/d'; }
# disc_set COMMAND ARGUMENT...: what a step asks of a set (disc_set.py).
disc_set() { "$here/disc_set.py" "$@"; }
source "$here/disc_names.sh"
menu=$(disc_name kMenuFolder)
autorun=$(disc_name kAutorun)
start_file=$(disc_name kStartFile)
stage="$out/root"
app="$stage/$menu"
older_systems=$(disc_name kOlderSystems)
start_set=$(disc_name kStartSet)
warm_up_set=$(disc_name kWarmUpSet)
page_set=$(disc_name kPlayerPageSet)
# The player's page, its runtime and the movie lie in the movie's folder.
page_folder="$menu/$(dirname "$(disc_overview_movie)")/"
oldest_glibc=$(read_facts "$here/oldest_c_library.txt")
web_engine_library=lib/libQt6WebEngineCore.so.6
web_engine_pack=packed/libQt6WebEngineCore.so.6.zst
# What the image stores as it is in the menu's folder, packed already: the
# web engine's pack (zstd) and the movie (zlib). Its twins in the other
# editions' folders then share its place on the disc.
stored_as_is=('*.zst' '*.swf')
# The loader of this machine's C library, which the disc carries.
loader=$(basename "$(readlink -f /lib64/ld-linux-x86-64.so.2)")

fail() { echo "make_disc: $*" >&2; exit 1; }

check_tools() {
  source "$here/../setup.sh"
  local missing
  mapfile -t missing < <(northwise_missing "${NORTHWISE_DISC_PACKAGES[@]}")
  [ ${#missing[@]} -eq 0 ] || fail "needs the Debian packages ${missing[*]} (tools/install_packages.sh disc installs them)"
}

# The menu and what it hands to the desktop or the player, as installed; the
# documents also at the root, where a person sees them.
stage_installed_tree() {
  rm -rf "$stage" "$out/installed" "$out/northwise.iso"
  mkdir -p "$stage"
  cmake --install "$build" --prefix "$out/installed" >"$out/install.log" || fail "cmake --install failed: $(cat "$out/install.log")"
  mv "$out/installed/lib/northwise" "$app"
  rm -rf "$out/installed"
  install -m 644 "$app/License.txt" "$app/Readme.txt" "$stage/"
  # The program's own files, which change with every build: the sets name
  # them to be read whole.
  (cd "$stage" && find "$menu" -type f | LC_ALL=C sort) >"$out/own-files"
}

# Ruffle ships a core for engines with WebAssembly's extensions and one for
# those without, and its loader picks one. This web engine has them, so the
# disc carries only the first, as its package names it (ruffle_core.py).
keep_one_ruffle_core() {
  local ruffle_js ruffle core wasm
  ruffle_js=$(find "$app" -name ruffle.js)
  [ -n "$ruffle_js" ] || fail "the installed tree has no ruffle.js"
  ruffle=$(dirname "$ruffle_js")
  read -r core wasm < <("$here/ruffle_core.py" "$here/../../node_modules/@ruffle-rs/ruffle") || fail "cannot tell which Ruffle core to carry"
  for file in "$core" "$wasm"; do [ -f "$ruffle/$file" ] || fail "Ruffle's package names $file, which is not installed in $ruffle"; done
  find "$ruffle" -type f \( -name 'core.ruffle.*.js' -o -name '*.wasm' \) -not -name "$core" -not -name "$wasm" -delete
}

# The web engine's helper process behind the script the engine starts in
# its place (it picks the helper's C library as the start file picked the
# menu's), its resource packs and one locale; the disc's read-ahead.
add_web_engine_files() {
  local qt_libexec qt_data qt_translations
  qt_libexec=$(qtpaths6 --query QT_INSTALL_LIBEXECS)
  qt_data=$(qtpaths6 --query QT_INSTALL_DATA)
  qt_translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)
  mkdir -p "$app/lib" "$app/libexec" "$app/qt/resources" "$app/qt/translations/qtwebengine_locales"
  install -m 755 "$qt_libexec/QtWebEngineProcess" "$app/libexec/QtWebEngineProcess.bin"
  with_disc_names "$shipped/web_engine_helper.in" |
    sed "s/@OPENED_LIBRARIES@/$(read_facts "$here/opened_libraries.txt" | paste -sd' ')/" >"$app/libexec/QtWebEngineProcess"
  chmod 755 "$app/libexec/QtWebEngineProcess"
  install -m 755 "$1" "$app/$(disc_name kReadAhead)"
  # The helper's script is the program's own too, read whole.
  echo "$menu/libexec/QtWebEngineProcess" >>"$out/own-files"
  for pack in qtwebengine_resources.pak qtwebengine_resources_100p.pak qtwebengine_resources_200p.pak; do
    install -m 644 "$qt_data/resources/$pack" "$app/qt/resources/"
  done
  install -m 644 "$qt_translations/qtwebengine_locales/en-US.pak" "$app/qt/translations/qtwebengine_locales/"
}

# Qt's plugins for X11, Wayland and printing; each pattern must find one.
# Of Wayland's, only a client's: the compositor's (and the libraries they
# pull in, libQt6WaylandCompositor among them) are never loaded by the menu.
# Qt looks for its plugins, helper and data relative to qt.conf, which sits
# beside the program and beside the helper process.
add_qt_plugins() {
  local qt_plugins pattern plugins plugin
  qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
  for pattern in platforms/libqxcb.so 'platforms/libqwayland-*.so' 'xcbglintegrations/*.so' \
    'wayland-decoration-client/*.so' 'wayland-graphics-integration-client/*.so' 'wayland-shell-integration/*.so' \
    'printsupport/*.so' platforminputcontexts/libcomposeplatforminputcontextplugin.so; do
    mapfile -t plugins < <(cd "$qt_plugins" && compgen -G "$pattern" || true)
    [ ${#plugins[@]} -gt 0 ] || fail "no Qt plugin $pattern in $qt_plugins"
    for plugin in "${plugins[@]}"; do
      mkdir -p "$app/plugins/$(dirname "$plugin")"
      install -m 644 "$qt_plugins/$plugin" "$app/plugins/$plugin"
    done
  done
  printf '[Paths]\nPrefix = .\nLibraries = lib\nPlugins = plugins\nLibraryExecutables = libexec\nData = qt\nTranslations = qt/translations\n' >"$app/qt.conf"
  printf '[Paths]\nPrefix = ..\nLibraries = lib\nPlugins = plugins\nLibraryExecutables = libexec\nData = qt\nTranslations = qt/translations\n' >"$app/libexec/qt.conf"
}

# carry LIBRARY SONAME: into northwise/lib/ under its soname.
carry() { install -m 644 "$(readlink -f "$1")" "$app/lib/$2"; }

# Every library the binaries need that a basic desktop lacks, found the way
# the loader finds it here, and the libraries the web engine opens by name.
# Writes the binaries it started from (elves) and, for every library a
# binary needs, "SONAME PATH" where this machine has it (found-libraries).
carry_library_closure() {
  local soname path elf elves
  mapfile -t elves < <(find "$app" -type f \( -name '*.so*' -o -perm -u+x \) -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
  printf '%s\n' "${elves[@]}" >"$out/elves"
  : >"$out/found-libraries"
  declare -A from_system=() carried=()
  while read -r soname; do from_system[$soname]=1; done < <(read_facts "$here/basic_desktop_libraries.txt")
  local queue=("${elves[@]}")
  while read -r soname; do
    path=$(/sbin/ldconfig -p | awk -v soname="$soname" '$1 == soname && /x86-64/ && !path { path = $NF } END { print path }')
    [ -n "$path" ] || fail "$soname, which the web engine opens, is not on this machine"
    carried[$soname]=1
    carry "$path" "$soname"
    queue+=("$app/lib/$soname")
  done < <(read_facts "$here/opened_libraries.txt")
  while [ ${#queue[@]} -gt 0 ]; do
    elf=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r soname path; do
      echo "$soname $path" >>"$out/found-libraries"
      [ -n "${from_system[$soname]:-}" ] && continue
      [ -n "${carried[$soname]:-}" ] && continue
      [ "$path" != "not" ] || fail "$soname, needed by $elf, is not on this machine"
      carried[$soname]=1
      carry "$path" "$soname"
      queue+=("$app/lib/$soname")
    done < <({ ldd "$elf" || true; } | awk '$2 == "=>" {print $1, $3}')
  done
}

# Strip what ships and make every binary find the carried libraries relative
# to itself.
set_run_paths() {
  local elf origin elves
  mapfile -t elves <"$out/elves"
  for elf in "${elves[@]}" "$app"/lib/*; do
    strip --strip-unneeded "$elf"
    ! readelf -d "$elf" | grep -q "no dynamic section" || continue  # static: nothing to find
    case "$elf" in
      "$app"/lib/*) origin='$ORIGIN' ;;
      "$app"/plugins/*) origin='$ORIGIN/../../lib' ;;
      "$app"/libexec/*) origin='$ORIGIN/../lib' ;;
      *) origin='$ORIGIN/lib' ;;
    esac
    patchelf --set-rpath "$origin" "$elf"
  done
}

# The web engine's library packed as well (zstd at its strongest, its
# window the whole library): a third of its size, read in one go, where the
# movie's first frame needs two thirds of its pages, spread all over it.
# zstd's strongest level saves the drive 1 MB against level 19 and unpacks
# as fast; xz would save 4 MB more but unpacks at 70 MB/s, behind what a
# USB stick delivers. The warm-up's read-ahead unpacks it into the menu's
# memory (read_ahead.cpp), and both the menu and the engine's helpers map
# it from there. Packing takes minutes: the pack of an unchanged library,
# packed the same way, is kept in the output folder.
pack_web_engine() {
  local sum kept="$out/web-engine-pack" packing=(--ultra -22 --long=31)
  sum="$(sha256sum "$app/$web_engine_library" | cut -d' ' -f1) ${packing[*]}"
  if [ "$(cat "$kept.sha256" 2>/dev/null)" != "$sum" ]; then
    zstd -q -f "${packing[@]}" -T0 "$app/$web_engine_library" -o "$kept.zst" || fail "zstd could not pack $web_engine_library"
    echo "$sum" >"$kept.sha256"
  fi
  install -D -m 644 "$kept.zst" "$app/$web_engine_pack"
}

# For systems whose C library is older than this machine's, its whole
# generation: the loader (beside the program, so that the program's own
# path, which the kernel gives as the loader's when the loader runs it, is
# still the program's folder), and in older-systems/ the C library's other
# libraries, libstdc++ and libgcc_s, and the basic desktop's libraries that
# older systems lack or have too old (older_system_libraries.txt). Only the
# carried loader looks there, so newer systems never load them. Taken as
# they are: patching a C library breaks it.
carry_older_systems_files() {
  local soname library c_library path
  install -m 755 "$(readlink -f /lib64/ld-linux-x86-64.so.2)" "$app/$loader"
  mkdir -p "$app/$older_systems"
  mapfile -t c_library < <(dpkg -L "libc6:$(dpkg --print-architecture)" | grep -E "^(/usr)?/lib/$(gcc -print-multiarch)/[^/]+\.so\.[0-9]+$" | grep -v "/$loader$")
  [ ${#c_library[@]} -gt 0 ] || fail "dpkg -L libc6 names no libraries of the C library"
  for soname in libstdc++.so.6 libgcc_s.so.1 $(read_facts "$here/older_system_libraries.txt"); do
    path=$(awk -v soname="$soname" '$1 == soname { print $2; exit }' "$out/found-libraries")
    [ -n "$path" ] || fail "$soname, listed for older systems, is needed by nothing on the disc"
    c_library+=("$path")
  done
  for library in "${c_library[@]}"; do install -m 644 "$(readlink -f "$library")" "$app/$older_systems/$(basename "$library")"; done
}

# The window the start file says a failure in: the system's libX11 and C
# library only, however old (no path to the carried libraries), so it must
# need nothing newer than the oldest C library the disc supports.
add_failure_window() {
  local failure_window="$app/libexec/failure-window" window_glibc window_needs
  install -m 755 "$1" "$failure_window"
  strip --strip-unneeded "$failure_window"
  window_glibc=$(objdump -T "$failure_window" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n1)
  [ "$(printf '%s\n' "$window_glibc" "$oldest_glibc" | sort -V | tail -n1)" = "$oldest_glibc" ] ||
    fail "the failure window needs C library $window_glibc, newer than the oldest the disc supports ($oldest_glibc)"
  window_needs=$(objdump -p "$failure_window" | awk '$1 == "NEEDED" { print $2 }' | sort | tr '\n' ' ')
  [ "$window_needs" = "libX11.so.6 libc.so.6 " ] || fail "the failure window needs $window_needs, not only libX11 and libc"
}

# The sets are recorded (tools/drive/record_sets.sh) with the checksum of
# every file they give parts of, as the disc carries it: a new build of a
# library moves its parts. The sets of SETS_DIR where it has them (the
# build's own recording), else the committed ones of this folder. Where a
# file no longer matches, its parts are left out of the disc (it only
# starts slower) and one line says which and how to record them again.
# Writes the sets to use (sets/) without the stale files' lines.
check_sets() {
  local sets=$1 kind stale
  [ -f "$sets/start_set.txt" ] || sets=$here
  mkdir -p "$out/sets"
  for kind in start movie; do : >"$out/sets/${kind}_set.txt"; done
  [ -z "${NORTHWISE_DISC_WITHOUT_SETS:-}" ] || return 0
  stale=$("$here/check_sets.sh" "$stage" "$sets" 2>"$out/check-sets.log") ||
    echo "make_disc: $(sed 's/^check_sets: //' "$out/check-sets.log") (until then their parts are left out)" >&2
  echo "$stale" >"$out/stale-files"
  for kind in start movie; do
    [ -f "$sets/${kind}_set.txt" ] || continue
    disc_set without "$out/stale-files" "$sets/${kind}_set.txt" >"$out/sets/${kind}_set.txt"
  done
}

# helpers_own_reads MOVIE_SET: what the engine's helpers read that the
# recording cannot see, named whole. Where the menu holds the engine's copy,
# they preload the libraries the engine opens by name, with the disc's lib/
# searched first (web_engine_helper.in), so the system's libraries among
# what those need find theirs on the disc too (libsystemd its libgcrypt);
# the recording, made without the copy, opens them only with the sound, and
# the system's from the system.
helpers_own_reads() {
  local opened
  for opened in $(read_facts "$here/opened_libraries.txt"); do
    LD_LIBRARY_PATH="$app/lib" ldd "$app/lib/$opened" | awk -v lib="$app/lib/" 'index($3, lib) == 1 { print $3 }'
  done | sed "s|^$stage/||" | sort -u | grep -vxFf <(disc_set paths "$1") || true
}

# The sets as the read-ahead reads them: each file read whole with its
# length (the program's own, Ruffle's runtime); in
# the start set, the movie's parts that lie among its own too; the movie
# set in two, the warm-up set and after it the player page's set (the
# files of the movie's folder, which the engine's page reads once the
# engine runs: a click made at once starts the engine while they come); in
# the warm-up set, the web engine's pack before the library's parts (a line
# "PACK 0 LENGTH LIBRARY": the read-ahead reads one or the other); each
# set's parts in the order they lie on the disc (order_disc sorts them).
write_sets() {
  disc_set as_laid_out "$stage" "$out/sets/movie_set.txt" >"$out/movie-set"
  { disc_set outside "$page_folder" "$out/movie-set"; helpers_own_reads "$out/movie-set" | disc_set as_laid_out "$stage" -; } |
    disc_set with_pack "$menu/$web_engine_pack" "$(stat -c %s "$app/$web_engine_pack")" "$menu/$web_engine_library" - \
      >"$app/$warm_up_set"
  disc_set under "$page_folder" "$out/movie-set" >"$app/$page_set"
  # Without sets (for recording them), the warm-up reads the engine's pack
  # alone, as any part of a file: an overview opened meanwhile waits for
  # that reading, with its loading bar, as from the disc, so that the pages
  # showing it are recorded too (record_sets.sh leaves the pack's reads out).
  if [ -n "${NORTHWISE_DISC_WITHOUT_SETS:-}" ]; then
    echo "$menu/$web_engine_pack" | disc_set as_laid_out "$stage" - >"$app/$warm_up_set"
    rm "$app/$page_set"
  fi
  # A set with no line is none (the read-ahead would take it for a broken one).
  [ ! -f "$app/$page_set" ] || [ -s "$app/$page_set" ] || rm "$app/$page_set"
  disc_set as_laid_out "$stage" "$out/sets/start_set.txt" >"$out/start-set-alone"
  "$here/with_movie_parts.py" "$out/start-set-alone" "$app/$warm_up_set" >"$app/$start_set"
  # Where the carried C library runs the menu, its generation first, whole:
  # it is Debian's and small, and every process of the menu maps it.
  { (cd "$stage" && ls "$menu/$loader" "$menu/$older_systems"/*.so*) | disc_set as_laid_out "$stage" -; cat "$app/$start_set"; } \
    >"$out/older-start-set"
  mv "$out/older-start-set" "$app/$older_systems/$start_set"
}

# The start files a desktop looks for at the root. The start file uses the
# system's C library where it is at least as new as the carried one, and
# checks that the files the menu reads before its window are all there; it
# lists them as words, so their names keep to letters, digits and . _ - + /.
write_start_files() {
  local glibc unlistable start_files
  glibc=$("$app/$loader" --version | grep -oP 'release version \K[0-9]+\.[0-9]+')
  [ -n "$glibc" ] || fail "the loader $app/$loader does not say its version"
  start_files=$(disc_set paths "$app/$start_set" | tr '\n' ' ')
  unlistable=$(tr ' ' '\n' <<<"$start_files" | grep -v '^[A-Za-z0-9._/+-]*$' || true)
  [ -z "$unlistable" ] || fail "the start set names files the start file cannot list as words: $unlistable"
  with_disc_names "$shipped/start-northwise.in" | sed -e "s/@GLIBC@/$glibc/" -e "s/@OLDEST_GLIBC@/$oldest_glibc/" \
    -e "s/@LOADER@/$loader/" -e "s|@START_FILES@|${start_files% }|" >"$stage/$start_file"
  chmod 755 "$stage/$start_file"
  install -m 755 "$shipped/autorun" "$stage/$autorun"
}

# The Windows edition in a folder of its own with the documents it opens
# beside itself, with Windows' line ends (Notepad before 2018 shows a file
# of bare line feeds as one line), started by Windows' AutoPlay through
# autorun.inf. Its movie player's files are the Linux edition's, the same
# Ruffle core included (browsers on Windows 10 and 11 have WebAssembly's
# extensions too), checked to be so and linked here; the image stores
# them apart, since it compresses the Linux edition's (write_image).
add_windows_edition() {
  local windows="$build/windows" file
  [ -f "$windows/northwise.exe" ] || fail "no Windows edition in $windows (cmake --build $build --target windows)"
  mkdir -p "$stage/windows"
  install -m 644 "$windows/northwise.exe" "$stage/windows/"
  for file in License.txt Readme.txt; do sed 's/\r*$/\r/' "$app/$file" >"$stage/windows/$file"; done
  [ -d "$windows/resources" ] || fail "the Windows edition in $windows has no movie player files (resources/)"
  while read -r file; do
    case $file in */ruffle/core.ruffle.*.js | */ruffle/*.wasm) [ -f "$app/$file" ] || continue ;; esac
    mkdir -p "$(dirname "$stage/windows/$file")"
    # Its own files (the page's icon) as they are.
    [ -f "$app/$file" ] || { install -m 644 "$windows/$file" "$stage/windows/$file"; continue; }
    cmp -s "$windows/$file" "$app/$file" || fail "the Windows edition's $file differs from the Linux edition's"
    ln "$app/$file" "$stage/windows/$file"
  done < <(cd "$windows" && find resources -type f)
  install -m 644 "$shipped/autorun.inf" "$stage/autorun.inf"
}

# The browser edition at the root, in every view of the disc (Mac,
# Chromebook and any other computer open Northwise.html), its files in
# browser/; Ruffle's files that the Windows edition carries too are stored
# once.
add_browser_edition() {
  local web="$build/web/disc-root" file twin
  [ -f "$web/Northwise.html" ] || fail "no browser edition in $web (cmake --build $build --target web)"
  cp -R "$web/." "$stage/"
  while read -r file; do
    twin="$stage/windows/${file#browser/}"
    if [ -f "$twin" ] && cmp -s "$twin" "$stage/$file"; then ln -f "$twin" "$stage/$file"; fi
  done < <(cd "$stage" && find browser -type f)
}

# What the start reads lies first on the disc, in the order it reads it:
# the start files, the read-ahead and its lists (laid-first: the start set,
# the start set where the carried C library runs the menu, then the warm-up
# set), then the start set's files;
# then the carried C library's generation, which only older systems read
# (the start there reads it first, from here, then the start set); then
# the warm-up set's files, then the player page's set and its files, which
# the player's warm-up reads in one pass (the parts of files laid earlier
# come first, then on along the disc; the read-ahead reads the page's list
# when it comes to it); then the rest of the menu's folder, which a frame
# of the movie never needs.
order_disc() {
  local path set weight name pattern
  printf '%s\n' "$autorun" "$start_file" "$menu/$(disc_name kReadAhead)" "$menu/$start_set" "$menu/$older_systems/$start_set" \
    "$menu/$warm_up_set" >"$out/laid-first"
  { cat "$out/laid-first"; disc_set paths "$app/$start_set"; } | awk '!seen[$0]++' >"$out/start-order"
  while read -r path; do
    [ -f "$stage/$path" ] || fail "the start set names $path, which the disc does not have: record it again (tools/drive/record_sets.sh)"
  done <"$out/start-order"
  { cat "$out/start-order"; disc_set paths "$app/$older_systems/$start_set" "$app/$warm_up_set"
    [ ! -f "$app/$page_set" ] || { echo "$menu/$page_set"; disc_set paths "$app/$page_set"; }
    (cd "$stage" && find "$menu" -type f | LC_ALL=C sort); } |
    awk '!seen[$0]++' >"$out/disc-order"
  for set in "$warm_up_set" "$page_set"; do
    [ ! -f "$app/$set" ] || { disc_set in_order "$out/disc-order" "$app/$set" >"$out/in-order" && mv "$out/in-order" "$app/$set"; }
  done
  awk -v n="$(wc -l <"$out/disc-order")" '{ print n - NR + 1, "/" $0 }' "$out/disc-order" >"$out/menu-weights"
  # A file stored once for several names lies where its first name in the
  # image's order puts it (browser/ comes before the menu's folder): its
  # twins take its weight.
  while read -r weight path; do
    name=${path##*/}
    for pattern in "${stored_as_is[@]}"; do
      [[ $name == $pattern ]] || continue
      (cd "$stage" && find . -samefile ".$path" -not -path ".$path") | sed "s|^\.|$weight |"
    done
  done <"$out/menu-weights" | cat "$out/menu-weights" - >"$out/sort-weights"
}

# The Linux view (Rock Ridge) shows everything; the Joliet tree that Windows
# reads leaves out the Linux edition's start files and folder. The Linux
# view keeps windows/ and autorun.inf: hidden there they would be hidden
# from the plain ISO 9660 tree as well, and a Linux user may hand the
# Windows edition on by copying the disc.
# The Linux edition's folder is stored compressed (zisofs, which Linux's
# ISO 9660 driver unpacks as it reads, a 32 KiB block at a time): a drive
# reads the menu's libraries in half the time, and unpacking costs far less
# than the drive's time saved. What is packed already is stored as it is.
# Only Linux reads that folder; the Windows edition's player files, the
# same as the Linux edition's, are stored apart, as they are.
write_image() {
  local hidden=() as_is=() entry
  for entry in "$autorun" "$start_file" "$menu"; do hidden+=(-hide-joliet "$stage/$entry"); done
  for entry in "${stored_as_is[@]}"; do as_is+=(-not -name "$entry"); done
  find "$stage" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-0}" {} +
  xorriso -as mkisofs -quiet -R -J -joliet-long -V NORTHWISE "${hidden[@]}" --sort-weight-list "$out/sort-weights" \
    -o "$out/northwise.iso" "$stage" -- \
    -zisofs level=9:block_size=32k -find "/$menu" -type f "${as_is[@]}" -exec set_filter --zisofs -- 2>"$out/image.log" ||
    fail "xorriso could not write the image: $(cat "$out/image.log")"
  echo "Disc image: $out/northwise.iso ($(du -m "$out/northwise.iso" | cut -f1) MB)"
}
