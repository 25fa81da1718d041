// A small test movie for the player's sandbox tests: a brightly coloured,
// always-changing stage, and in its first frame link requests a host must
// hand to the desktop (new window) or refuse (loads into levels 1 and 2).
#pragma once

#include "swf_bits.h"

#include <string>

namespace probe {

swf::Bytes makeMovie(const std::string& blankUrl, const std::string& levelOneUrl, const std::string& levelTwoUrl);

}  // namespace probe
