/*
 * Finds pictures among the program's resources, decodes them and hands them out at the size they
 * are drawn. A request picks the double or single set by scale, decodes that JPEG once, and
 * resamples it only if its size differs from the one asked for. Both results stay in maps for the
 * life of the program, so the references returned remain good and repeated painting costs a
 * lookup. Icons and the hand pointer are loaded by Windows at the wanted size instead.
 */
#include "host/win32/pictures.h"

#include <map>
#include <span>
#include <string>
#include <tuple>

#include "host/paint_list.h"
#include "host/win32/jpeg_decoder.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

// NAME.jpg and NAME@2x.jpg as the build names them: a resource name has no
// extension and no "@".
std::string resourceName(const PictureAsset& picture, bool doubleSet) {
    return std::string(picture.resource) + (doubleSet ? "_2x" : "");
}

// The span points straight into the loaded module, so nothing is copied or freed; a missing
// resource gives an empty span.
std::span<const std::uint8_t> resourceBytes(const std::string& name) {
    HRSRC found = FindResourceW(nullptr, toWide(name).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    if (!loaded) return {};
    return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

const Image& decoded(const std::string& name) {
    static std::map<std::string, Image> images;
    auto found = images.find(name);
    // Whatever decoding gives is kept, a null image too, so a missing picture is not searched for
    // at each paint.
    if (found == images.end()) found = images.emplace(name, decodeJpeg(resourceBytes(name))).first;
    return found->second;
}

// The set a picture is drawn from at this scale.
const Image& sourceFor(const PictureAsset& picture, int pictureScale) {
    if (pictureScale >= 2) {
        // A null double image falls through to the single set, which pictureFor then enlarges.
        if (const Image& doubled = decoded(resourceName(picture, true)); !doubled.isNull()) return doubled;
    }
    return decoded(resourceName(picture, false));
}

}  // namespace

const Image& pictureFor(const PictureAsset& picture, int pictureScale, PixelSize deviceSize) {
    const Image& source = sourceFor(picture, pictureScale);
    if (source.isNull() || source.size() == deviceSize) return source;
    static std::map<std::tuple<const Image*, int, int>, Image> scaled;
    // The source's address can serve as the key because decoded() never removes an entry and
    // std::map does not move its elements.
    const auto key = std::make_tuple(&source, deviceSize.width, deviceSize.height);
    auto found = scaled.find(key);
    if (found == scaled.end()) found = scaled.emplace(key, resized(source, deviceSize)).first;
    return found->second;
}

// Loaded anew on each call and not shared, so the caller owns the handle.
HICON iconFor(const PictureAsset& picture, int sidePixels) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), toWide(picture.resource).c_str(), IMAGE_ICON,
                                         sidePixels, sidePixels, LR_DEFAULTCOLOR));
}

HCURSOR handCursor(int pictureScale) {
    static std::map<int, HCURSOR> cursors;
    auto found = cursors.find(pictureScale);
    if (found == cursors.end()) {
        const PixelSize size = naturalSize(HandCursor::picture, pictureScale);
        auto cursor = static_cast<HCURSOR>(LoadImageW(GetModuleHandleW(nullptr),
                                                      toWide(HandCursor::picture.resource).c_str(), IMAGE_CURSOR,
                                                      size.width, size.height, LR_DEFAULTCOLOR));
        // The system's hand stands in when the resource does not load, and is remembered for this
        // scale as well. The cursors belong to this map; callers must not destroy them.
        found = cursors.emplace(pictureScale, cursor ? cursor : LoadCursorW(nullptr, IDC_HAND)).first;
    }
    return found->second;
}

}  // namespace northwise
