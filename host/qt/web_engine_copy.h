// The web engine's library as the warm-up's reading unpacked it into memory
// from its pack on the disc (a third of the library's size on the medium,
// read in one go): the menu opens it from there before the player module,
// which then finds it open, and tells the engine's helper processes where
// it is, so that no page of it waits for the drive.
#pragma once

#include <string>
#include <vector>

namespace northwise {

// The names of the libraries an ELF shared object needs (DT_NEEDED), or
// none where IMAGE is not one this program could load.
std::vector<std::string> librariesNeeded(const char* image, size_t size);

// Before any thread starts: the variable that names the copy to the
// helpers, empty, so that naming it later only replaces a value in place,
// where a new variable would move the environment under the threads that
// read it (Qt's, the engine's).
void reserveWebEngineCopyVariable();

// Opens the copy in the file FD, the libraries it needs from LIBRARY_FOLDER
// first where that folder carries them (the copy's own search path, its
// folder, is no folder of the program's), and names those and the copy (by
// HELPERS_PATH) to the engine's helpers to preload. Whether it is open.
bool openWebEngineCopy(int fd, const std::string& helpersPath, const std::string& libraryFolder);

}  // namespace northwise
