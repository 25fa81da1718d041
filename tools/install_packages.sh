#!/usr/bin/env bash
# Installs the Debian packages that one part of the build needs beyond what
# ./run.sh installs, only those missing; with --check it only names them
# and fails, as the build's targets do before they start.
#
#   tools/install_packages.sh [--check] windows|web|disc|deb
source "$(dirname "$0")/setup.sh"
check=
[ "${1:-}" != --check ] || { check=1; shift; }
case ${1:-} in
  windows | web | disc | deb) declare -n packages=NORTHWISE_${1^^}_PACKAGES ;;
  *) echo "usage: tools/install_packages.sh [--check] windows|web|disc|deb" >&2; exit 2 ;;
esac
if [ -z "$check" ]; then
  northwise_install "${packages[@]}"
  exit
fi
mapfile -t missing < <(northwise_missing "${packages[@]}")
[ ${#missing[@]} -eq 0 ] ||
  { echo "The $1 part needs the Debian packages ${missing[*]}: tools/install_packages.sh $1 installs them." >&2; exit 1; }
