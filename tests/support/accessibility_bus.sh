# Sourced by the tests that read the program as a screen reader does: an
# AT-SPI bus of the script's own, inside the D-Bus session it runs in
# (dbus-run-session), stopped when the script ends. The bus launcher's own
# settings and sockets go to FOLDER, not the user's.
# nw_start_accessibility_bus FOLDER
nw_start_accessibility_bus() {
    export XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/bus.log" 2>&1 &
    NW_BUS_PID=$!
    nw_at_exit 'kill "$NW_BUS_PID" 2>/dev/null || true'
    nw_wait_until 10 "the AT-SPI bus" nw_accessibility_bus_ready
}
nw_accessibility_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
}
