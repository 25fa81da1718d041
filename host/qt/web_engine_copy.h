// The web engine's library as the warm-up's reading unpacked it into memory
// from its pack on the disc (a third of the library's size on the medium,
// read in one go): the menu opens it from there before the player module,
// which then finds it open, and the engine's helper processes preload it
// (web_engine_copy_file.h), so that no page of it waits for the drive.
#pragma once

#include <string>
#include <vector>

namespace northwise {

// The names of the libraries an ELF shared object needs (DT_NEEDED), or
// none where IMAGE is not one this program could load.
std::vector<std::string> librariesNeeded(const char* image, size_t size);

// Opens the copy in the file FD, the libraries it needs from LIBRARY_FOLDER
// first where that folder carries them (the copy's own search path, its
// folder, is no folder of the program's). Whether it is open.
bool openWebEngineCopy(int fd, const std::string& libraryFolder);

}  // namespace northwise
