# Runs one Windows program under the tests' Wine and gives its exit status.
# Usage: run_under_wine.sh PROGRAM.exe [ARGUMENT...]
source "$(dirname "$0")/wine_lib.sh"
nw_wine_prefix
exec wine "$@"
