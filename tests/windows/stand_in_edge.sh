# Sourced by the Windows edition's tests: puts the stand-in msedge.exe
# (NORTHWISE_STAND_IN_EDGE, stand_in_edge.cpp) where the menu looks for Edge
# in the tests' Wine prefix, and takes it away when the script ends.
# nw_install_stand_in_edge sets NW_EDGE to its path; it writes
# $NW_EDGE.command-line while it runs and $NW_EDGE.handed-over when a
# second start on its profile was handed to it.
nw_install_stand_in_edge() {
    [ -f "${NORTHWISE_STAND_IN_EDGE:-}" ] || nw_fail "NORTHWISE_STAND_IN_EDGE does not name the built stand-in msedge.exe"
    NW_EDGE_ROOT="$WINEPREFIX/drive_c/Program Files (x86)/Microsoft"
    [ ! -e "$NW_EDGE_ROOT" ] || nw_fail "$NW_EDGE_ROOT is there already; it belongs to no test"
    NW_EDGE="$NW_EDGE_ROOT/Edge/Application/msedge.exe"
    # One left by a test that was stopped hard would take this test's start
    # on the shared profile folder as a second one and end it at once.
    nw_kill_stand_in_edge
    nw_at_exit 'nw_end_stand_in_edge; rm -rf "$NW_EDGE_ROOT"'
    mkdir -p "$(dirname "$NW_EDGE")"
    cp "$NORTHWISE_STAND_IN_EDGE" "$NW_EDGE"
}

# A stand-in still running (the menu was stopped, not closed) is ended by
# its end file before its folder goes: Wine keeps the test's output open
# while any of its programs runs. It removes its command line as it ends.
# One that has not ended by then (too slow, or started too late to have
# written its command line) is killed: the Wine prefix outlives the test.
nw_end_stand_in_edge() {
    if [ -e "$NW_EDGE.command-line" ]; then
        touch "$NW_EDGE.end"
        local deadline
        deadline=$(nw_deadline 10)
        while [ -e "$NW_EDGE.command-line" ] && [ "$(nw_now)" -lt "$deadline" ]; do sleep 0.1; done
    fi
    nw_kill_stand_in_edge
}
# Wine shows a program's Windows command line as its process's.
nw_stand_in_edge_processes() { pgrep -f 'Microsoft\\Edge\\Application\\msedge\.exe'; }
nw_kill_stand_in_edge() {
    local pids
    pids=$(nw_stand_in_edge_processes) || return 0
    echo "note: killing a stand-in msedge.exe that did not end by itself ($(echo $pids))" >&2
    kill -9 $pids 2>/dev/null || true
    nw_wait_until 10 "the stand-in msedge.exe to be gone" nw_no_stand_in_edge
}
nw_no_stand_in_edge() { ! nw_stand_in_edge_processes >/dev/null; }
nw_stand_in_edge_started() { [ -s "$NW_EDGE.command-line" ]; }
nw_stand_in_edge_ended() { [ ! -e "$NW_EDGE.command-line" ]; }
