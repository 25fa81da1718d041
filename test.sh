#!/usr/bin/env bash
# Builds everything and runs every test. Starts the X server the tests need
# and stops it by its PID when done, whatever the tests did.
source "$(dirname "$0")/tools/setup.sh"
northwise_install "${NORTHWISE_PACKAGES[@]}" "${NORTHWISE_TEST_PACKAGES[@]}"
northwise_install_npm
northwise_build

top=$(cd "$(dirname "$0")" && pwd)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# An X server of the tests' own, on a display nobody else uses.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo -display ":${display}" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=":${display}"
export NORTHWISE_TEST_DISPLAY=":${display}"

cd "$top/build"
ctest --output-on-failure "$@"
