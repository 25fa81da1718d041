# With no display at all the program ends at once with status 1 and tells a
# person what it needs first, a developer's hint second.
# Usage: no_display_test.sh PATH/TO/northwise
source "$(dirname "$0")/../support/failures.sh"
program=$1

status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || nw_fail "ended with status $status, expected 1; said: $message"
first=$(sed -n 1p <<<"$message")
second=$(sed -n 2p <<<"$message")
grep -q 'needs a graphical desktop session' <<<"$first" || nw_fail "the first line does not say what is needed: $first"
grep -q "xvfb-run -a $program" <<<"$second" || nw_fail "the second line does not give the developer's hint: $second"
echo "PASS"
