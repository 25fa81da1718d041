#!/usr/bin/env bash
# basic_desktop_system.sh DIR [SUITE]: makes DIR a minimal Debian system
# with only a basic desktop (the packages the disc may rely on) and
# an unprivileged user "customer", unless DIR already holds one made from
# the same list. Kept between runs: it takes minutes to make.
set -euo pipefail
dir=$1
suite=${2:-bookworm}
packages=$(cat "$(dirname "$0")/../../tools/disc/basic_desktop_packages.txt")
stamp="$dir/.northwise-basic-desktop"
[ "$(cat "$stamp" 2>/dev/null)" = "$suite $packages" ] && exit 0

rm -rf "$dir"
mkdir -p "$(dirname "$dir")"
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
debootstrap --variant=minbase "$suite" "$dir" "${mirror:-http://deb.debian.org/debian}" >"$dir.log" 2>&1 ||
    { echo "debootstrap of $suite failed; see $dir.log" >&2; exit 1; }
# shellcheck disable=SC2086
bwrap --bind "$dir" / --proc /proc --dev /dev --ro-bind /etc/resolv.conf /etc/resolv.conf \
    env DEBIAN_FRONTEND=noninteractive sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends $packages && apt-get clean && useradd -m -u 1000 customer" \
    >>"$dir.log" 2>&1 || { echo "installing the basic desktop into $dir failed; see $dir.log" >&2; exit 1; }
echo "$suite $packages" >"$stamp"
