#!/usr/bin/env bash
# Builds the menu if needed and starts it.
source "$(dirname "$0")/tools/setup.sh"
northwise_install "${NORTHWISE_PACKAGES[@]}"
northwise_install_npm
northwise_build
# The movie player's web engine will not start as root with its sandbox on.
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
    echo "run.sh: running as root, so the movie player's sandbox is switched off (QTWEBENGINE_DISABLE_SANDBOX=1)."
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$(dirname "$0")/build/northwise"
