// Small test movies for the player's sandbox tests: a brightly coloured,
// always-changing stage that loops, with requests in its first frame (links
// a host must hand to the desktop or refuse, loads into levels) or in every
// frame (a movie that floods the desktop with links), or with a sound.
#pragma once

#include "swf_bits.h"

#include <string>
#include <vector>

namespace probe {

// A teal stage with a magenta block sweeping across it, two seconds long;
// the first frame's actions run once, then the movie loops from its second
// frame, running everyFrame's actions on each frame.
swf::Bytes makeLoopingMovie(const std::vector<swf::Bytes>& firstFrame, const std::vector<swf::Bytes>& everyFrame);

// The first frame asks for blankUrl in a new window ("_blank") and loads
// levelOneUrl and levelTwoUrl into levels 1 and 2.
swf::Bytes makeMovie(const std::string& blankUrl, const std::string& levelOneUrl, const std::string& levelTwoUrl);

// Every frame asks for each of urls in a new window.
swf::Bytes makeFloodMovie(const std::vector<std::string>& urls);

// The same stage with a steady 440 Hz tone from its first frame on, for
// hours: for tests that listen to a player.
swf::Bytes makeToneMovie();

}  // namespace probe
