# The names the disc's parts share (disc/disc_names.h), for the shell
# scripts that make the disc, record its sets and test it.
#
#   disc_name kNAME             the name
#   with_disc_names SCRIPT      the script with each @kNAME@ written as its name
NW_DISC_NAMES="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../disc" && pwd)/disc_names.h"
disc_name() { sed -nE "s/^constexpr char $1\[\] = \"([^\"]*)\";\$/\1/p" "$NW_DISC_NAMES"; }
with_disc_names() {
  sed -E "$(sed -nE 's/^constexpr char (k[A-Za-z]+)\[\] = "([^"]*)";$/s|@\1@|\2|g/p' "$NW_DISC_NAMES")" "$1"
}
