// Where the warm-up's read-ahead unpacks the web engine's library: a file
// in the user's runtime folder (in memory, the user's alone), which every
// helper process of the engine opens by its path, those in the engine's
// sandbox too; where there is none, a memory file, which the helpers
// outside the sandbox reach through /proc. The file goes with the menu; one
// a menu could not remove (it was killed) goes at the next menu's start.
#pragma once

#include <string>

namespace northwise {

class WebEngineCopyFile {
public:
    WebEngineCopyFile();
    ~WebEngineCopyFile();
    WebEngineCopyFile(const WebEngineCopyFile&) = delete;
    WebEngineCopyFile& operator=(const WebEngineCopyFile&) = delete;

    // -1 where none could be made.
    int fd() const { return fd_; }
    // The path the engine's helpers preload it by.
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
    bool named_ = false;  // a file of the runtime folder, removed with this
};

}  // namespace northwise
