# Sourced by the test scripts: every way a script can fail prints what
# failed. nw_fail says it in the script's words; a command that fails under
# set -e (a command substitution too, which otherwise ends the script
# without a word) is named with its line and status.
set -eEuo pipefail
[ -z "${NW_FAILURES_LOADED:-}" ] || return 0
NW_FAILURES_LOADED=1

# The script's own stderr, kept for messages from places whose stderr is
# redirected, such as the checks nw_wait_until polls.
exec {NW_STDERR}>&2

# What else ends a script unannounced (a variable unset under set -u, say,
# inside a check whose stderr is kept aside) is told at its exit, before
# the script's own clean-ups (nw_at_exit COMMAND) run, last first. 77 is a
# skip.
NW_AT_EXIT=()
nw_at_exit() { NW_AT_EXIT+=("$1"); }
nw_on_exit() {
    local status=$1 i
    if [ "$status" != 0 ] && [ "$status" != 77 ] && [ -z "${NW_FAILED:-}" ]; then
        echo "FAIL: the script ended with status $status without saying why" >&"$NW_STDERR"
        if [ -s "${NW_CHECK_ERR:-}" ]; then echo "--- the last polled check said:"; cat "$NW_CHECK_ERR"; fi >&"$NW_STDERR"
        nw_fail_details >&"$NW_STDERR"
    fi
    for ((i = ${#NW_AT_EXIT[@]} - 1; i >= 0; i--)); do eval "${NW_AT_EXIT[i]}" || true; done
}
trap 'nw_on_exit $?' EXIT

# nw_fail_details: what a script adds to every failure (the program's
# output, say); a script defines it after sourcing this file.
nw_fail_details() { :; }

nw_fail() {
    NW_FAILED=1
    echo "FAIL: $*" >&"$NW_STDERR"
    nw_fail_details >&"$NW_STDERR"
    exit 1
}

# Runs for a command that ends the script under set -e. In a command
# substitution's subshell it names the first failing command there; in the
# script itself it fails the script with the command, its line and the
# functions it was called from.
nw_on_error() {
    local status=$1 command=$2
    if [ "$BASHPID" != "$$" ]; then
        [ -n "${NW_INNER_ERROR_SHOWN:-}" ] || echo "  (in a subshell: '$command' ended with status $status at ${BASH_SOURCE[1]##*/}:${BASH_LINENO[0]})" >&"$NW_STDERR"
        NW_INNER_ERROR_SHOWN=1
        return 0
    fi
    local where="" i
    for ((i = 1; i < ${#FUNCNAME[@]}; i++)); do where+=" ${BASH_SOURCE[i]##*/}:${BASH_LINENO[i - 1]}"; done
    nw_fail "'$command' ended with status $status (at$where)"
}
trap 'nw_on_error $? "$BASH_COMMAND"' ERR
