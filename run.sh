#!/usr/bin/env bash
# Builds the menu if needed and starts it.
source "$(dirname "$0")/tools/setup.sh"
northwise_install "${NORTHWISE_PACKAGES[@]}"
northwise_install_npm
northwise_build
exec "$(dirname "$0")/build/northwise"
