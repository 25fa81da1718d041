// Where the warm-up's read-ahead unpacks the web engine's library: a file
// in the user's runtime folder (in memory, the user's alone), which every
// helper process of the engine opens by its path, those in the engine's
// sandbox too; where there is none, a memory file, which the helpers
// outside the sandbox reach through /proc. Its path is chosen before the
// menu starts any thread and named to the helpers then (nameToHelpers):
// setting the environment while Qt's threads read it is a data race. The
// file at that path is there, not empty, only once the menu has opened the
// whole copy (publish), so a helper never preloads one cut short. The file
// goes with the menu; one a menu could not remove (it was killed) goes at
// the next menu's making of its own.
#pragma once

#include <string>

namespace northwise {

class WebEngineCopyFile {
public:
    WebEngineCopyFile();  // chooses the path, and makes nothing yet
    ~WebEngineCopyFile();
    WebEngineCopyFile(const WebEngineCopyFile&) = delete;
    WebEngineCopyFile& operator=(const WebEngineCopyFile&) = delete;

    // Before any thread starts: the path, in the variable the helpers read.
    void nameToHelpers() const;
    // Makes the file to unpack into, once; whether there is one.
    bool make();
    // -1 until made, or where it could not be.
    int fd() const { return fd_; }
    // Puts the made file at the path, for the helpers to preload. Whether
    // it is there.
    bool publish();
    // Empty where no path could be chosen.
    const std::string& path() const { return path_; }

private:
    std::string folder_;  // the runtime folder, where the file is named there
    std::string path_;
    int placeholder_ = -1;  // holds the memory file's number at the path until it is there
    int fd_ = -1;
    bool made_ = false;
    bool published_ = false;
};

}  // namespace northwise
