#include "host/web/picture_files.h"

#include <algorithm>

namespace northwise {

std::string pictureFile(const PictureAsset& picture, int pictureScale) {
    return "assets/" + std::string(picture.resource) + (pictureScale >= 2 ? "@2x" : "") + ".jpg";
}

std::vector<PictureAsset> picturesOf(const ScreenDefinition& definition) {
    std::vector<PictureAsset> pictures;
    auto add = [&pictures](const PictureAsset& picture) {
        if (std::none_of(pictures.begin(), pictures.end(),
                         [&picture](const PictureAsset& known) { return known.resource == picture.resource; }))
            pictures.push_back(picture);
    };
    if (definition.background) add(*definition.background);
    for (const ElementDefinition& element : definition.elements)
        if (element.picture && element.picture->format == PictureFormat::Jpeg) add(*element.picture);
    return pictures;
}

}  // namespace northwise
