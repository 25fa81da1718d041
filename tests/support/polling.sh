# Sourced by the test scripts: polls for a thing itself, with a deadline on
# the clock that names what never came. A script sets NW_CHECK_ERR to a file
# of its own, where each check's stderr goes while it polls.
source "$(dirname "${BASH_SOURCE[0]}")/failures.sh"

# The clock in microseconds; nw_deadline SECONDS : that many (a fraction
# too) from now. Deadlines are on the clock, so a loaded machine, on which
# each check takes longer, waits no longer than asked.
nw_now() { echo "${EPOCHREALTIME/./}"; }
nw_deadline() { echo $(($(nw_now) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000000 }'))); }

# What a polled check last wrote to stderr, for the message when it never
# came; its own noise stays out of the log while it polls.
nw_check_said() { [ -s "$NW_CHECK_ERR" ] && echo " (the last check said: $(tail -c 2000 "$NW_CHECK_ERR"))"; true; }

# nw_wait_until SECONDS DESCRIPTION COMMAND... : polls until COMMAND succeeds.
nw_wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline
    deadline=$(nw_deadline "$seconds")
    while ! "$@" 2>"$NW_CHECK_ERR"; do
        [ "$(nw_now)" -lt "$deadline" ] || nw_fail "timed out after ${seconds}s waiting for $what$(nw_check_said)"
        sleep 0.1
    done
}

# nw_holds SECONDS DESCRIPTION COMMAND... : COMMAND keeps succeeding for that
# long; for checks that something does not happen.
nw_holds() {
    local seconds=$1 what=$2
    shift 2
    local deadline
    deadline=$(nw_deadline "$seconds")
    while [ "$(nw_now)" -lt "$deadline" ]; do
        "$@" 2>"$NW_CHECK_ERR" || nw_fail "$what$(nw_check_said)"
        sleep 0.1
    done
}

# nw_running PID : the process is there and not yet a zombie.
nw_running() { [[ "$(ps -o stat= -p "$1" 2>/dev/null)" =~ ^[^Z] ]]; }

# nw_stop PID... : ends each process and reaps it; one that does not end
# within 10 s of being asked (stuck in its own shutdown on a loaded machine)
# is killed, so a clean-up never hangs a test that has passed.
nw_stop() {
    local pid deadline
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        deadline=$(nw_deadline 10)
        while nw_running "$pid" && [ "$(nw_now)" -lt "$deadline" ]; do sleep 0.1; done
        if nw_running "$pid"; then
            echo "process $pid did not end within 10s of being asked; killed" >&"$NW_STDERR"
            kill -9 "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
}

# nw_finish SECONDS DESCRIPTION COMMAND... : runs COMMAND and returns its
# status; one still running after that long fails the script with every
# thread's stack (gdb), so a hang names where it hangs.
nw_finish() {
    local seconds=$1 what=$2 pid deadline status=0
    shift 2
    "$@" &
    pid=$!
    deadline=$(nw_deadline "$seconds")
    while nw_running "$pid" && [ "$(nw_now)" -lt "$deadline" ]; do sleep 0.1; done
    if nw_running "$pid"; then
        local stacks
        stacks=$(timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' || echo "(gdb could not read its stacks)")
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        nw_fail "$what did not end within ${seconds}s; its threads were at:
$stacks"
    fi
    wait "$pid" || status=$?
    return "$status"
}
