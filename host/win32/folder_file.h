// Opens a file for the loopback server only when it is a regular file that
// really lies under a folder: after every link and junction is followed,
// its final path must still begin with the folder's own final path.
#pragma once

#include <windows.h>

#include <string>

namespace northwise {

// The folder's final path ending in '\', or empty when it cannot be opened.
std::wstring finalFolderPath(const std::wstring& folder);

// relative: '/'-separated UTF-8, its names already checked plain
// (decideRequest). INVALID_HANDLE_VALUE for a folder, a device, a missing
// file or one whose final path leads out of canonicalFolder.
HANDLE openFileUnder(const std::wstring& folder, const std::wstring& canonicalFolder, const std::string& relative);

}  // namespace northwise
