# Sourced by run.sh and test.sh: installs what the build needs, only when it
# is missing, then configures and builds (Release) into build/.
set -euo pipefail

# What the menu needs to build and run.
NORTHWISE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev libjpeg-dev
  libzstd-dev liblz4-dev
  qt6-wayland
  fonts-dejavu-core
)
# What the windows target needs: the cross compiler (for 32-bit Windows,
# host/win32/mingw-w64.cmake) and the JPEG decoder's header.
NORTHWISE_WINDOWS_PACKAGES=(
  g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686 libstb-dev
)
# What the browser edition (the web target) needs: Debian's Emscripten.
NORTHWISE_WEB_PACKAGES=(emscripten)
# What the disc target needs beyond the menu (tools/disc/make_disc.sh): its
# tools (zstd packs the web engine's library), libX11's headers for its
# failure window, PulseAudio's client library, which the web engine opens
# by name and the disc carries (tools/disc/opened_libraries.txt), and the
# Windows and browser editions it carries.
NORTHWISE_DISC_PACKAGES=(
  patchelf xorriso zstd libx11-dev
  libpulse0
  "${NORTHWISE_WEB_PACKAGES[@]}"
  "${NORTHWISE_WINDOWS_PACKAGES[@]}"
)
# What `cpack -G DEB` needs: without dpkg-shlibdeps and file the package
# would depend on xdg-utils alone.
NORTHWISE_DEB_PACKAGES=(dpkg-dev file)
# What the tests need beyond the menu and the disc.
NORTHWISE_TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick
  cups cups-client printer-driver-cups-pdf poppler-utils xdg-utils
  valgrind weston
  qt6-svg-dev
  desktop-file-utils appstream lintian debootstrap bubblewrap
  python3-fusepy
  dbus at-spi2-core python3-pyatspi
  # Wine's 32-bit half runs the Windows edition, a 32-bit program, and
  # prints through its own print-system library (only recommended).
  wine wine64 wine32:i386 libcups2:i386 openbox
  chromium
  # The browser edition's engines and WebKitGTK's driver (Chromium's and
  # Firefox's is puppeteer-core, from npm).
  firefox-esr webkit2gtk-driver
)

# northwise_missing PACKAGE... : prints those of the packages not installed.
northwise_missing() {
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}

northwise_install() {
  local missing
  mapfile -t missing < <(northwise_missing "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # A package of another architecture (PACKAGE:ARCH) needs that
  # architecture's lists, read by the update below.
  local package architecture
  for package in "${missing[@]}"; do
    architecture=${package##*:}
    [ "$architecture" != "$package" ] || continue
    [ "$architecture" = "$(dpkg --print-architecture)" ] ||
      dpkg --print-foreign-architectures | grep -qx "$architecture" ||
      "${sudo[@]}" dpkg --add-architecture "$architecture"
  done
  # sudo drops the environment, so the setting goes through env; other apt
  # runs may hold the lock for a while.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# npm may come with another Node.js build than Debian's; only a missing npm
# command asks for Debian's.
northwise_install_npm() {
  command -v npm >/dev/null 2>&1 || northwise_install nodejs npm
}

# northwise_build [CMAKE_OPTION...]: the options turn on what only
# developers need (see CMakeLists.txt).
northwise_build() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  # The player's runtime is refreshed whenever the lock file changes, not
  # only when it is missing.
  local lock_sum stamp="$top/node_modules/.northwise-lock.sha256"
  lock_sum=$(sha256sum "$top/package-lock.json" | cut -d' ' -f1)
  if [ "$(cat "$stamp" 2>/dev/null)" != "$lock_sum" ]; then
    (cd "$top" && npm ci --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" >"$stamp"
  fi
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$top/build"
}
