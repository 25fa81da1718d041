# Sourced by run.sh and test.sh: installs what the build needs, only when it
# is missing, then configures and builds (Release) into build/.
set -euo pipefail

NORTHWISE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev libjpeg-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core
)
NORTHWISE_TEST_PACKAGES=(
  xvfb xauth xdotool x11-utils imagemagick
  cups cups-client printer-driver-cups-pdf poppler-utils xdg-utils
  valgrind
  dbus at-spi2-core python3-pyatspi
)

northwise_install() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# npm may come with another Node.js build than Debian's; only a missing npm
# command asks for Debian's.
northwise_install_npm() {
  command -v npm >/dev/null 2>&1 || northwise_install nodejs npm
}

northwise_build() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -d "$top/node_modules/@ruffle-rs/ruffle" ]; then
    (cd "$top" && npm ci --no-audit --no-fund --loglevel=error)
  fi
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$top/build"
}
