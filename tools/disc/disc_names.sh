# The names the disc's parts share (disc/disc_names.h), for the shell
# scripts that make the disc, record its sets and test it.
#
#   disc_name kNAME             the name
#   with_disc_names SCRIPT      the script with each @kNAME@ written as its name
#   disc_overview_movie         the movie's path in the menu's folder, where
#                               the menu names it (overview/overview_movie.h)
NW_DISC_NAMES="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../disc" && pwd)/disc_names.h"
disc_name() { sed -nE "s/^constexpr char $1\[\] = \"([^\"]*)\";\$/\1/p" "$NW_DISC_NAMES"; }
with_disc_names() {
  sed -E "$(sed -nE 's/^constexpr char (k[A-Za-z]+)\[\] = "([^"]*)";$/s|@\1@|\2|g/p' "$NW_DISC_NAMES")" "$1"
}
disc_overview_movie() {
  grep -oP 'kOverviewMovie = "\\\\\K[^"]*' "${NW_DISC_NAMES%/disc/disc_names.h}/overview/overview_movie.h" | sed 's/\\\\/\//g'
}
