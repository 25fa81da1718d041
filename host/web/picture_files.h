// The pictures as files beside the page: which file a picture is drawn from
// at a picture scale (the double set from 2 on, as the other editions
// choose), and every picture a window may show.
#pragma once

#include <string>
#include <vector>

#include "screens/screen_model.h"

namespace northwise {

// Relative to the page's files folder, e.g. "assets/Frame1@2x.jpg".
std::string pictureFile(const PictureAsset& picture, int pictureScale);

// The background and every element's picture, each once, in definition
// order.
std::vector<PictureAsset> picturesOf(const ScreenDefinition& definition);

}  // namespace northwise
