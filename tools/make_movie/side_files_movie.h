// A test movie that loads files beside it by relative name, as movies on
// discs did: a picture and a sub-movie into levels (both visible on the
// stage), music through Sound.loadSound and video through NetStream.play,
// and a picture from a folder outside its own, which a player must refuse.
#pragma once

#include <string>

namespace sidefiles {

// Writes into folder: movie/side.swf and, beside it, picture.jpg (an orange
// strip along the left edge), sub.swf (a green strip along the right edge),
// music.mp3 (silence) and video.flv (an empty stream); and
// outside/outside.jpg (purple, the whole stage), which side.swf asks for as
// "../outside/outside.jpg". Gives whether every file was written.
bool writeMovieAndFiles(const std::string& folder);

}  // namespace sidefiles
