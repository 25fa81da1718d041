// The web engine's library's copy as a file; see web_engine_copy_file.h.
#include "host/qt/web_engine_copy_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "disc/disc_names.h"

namespace northwise {

namespace {

constexpr std::string_view kPrefix = "northwise-web-engine-";

// The runtime folder where it is the user's alone, and its name can stand in
// a list of preloads (which spaces and colons part).
std::string privateRuntimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!folder || folder[0] != '/' || std::string_view(folder).find_first_of(" :") != std::string_view::npos ||
        stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 077) != 0)
        return {};
    return folder;
}

// Each menu holds a lock on its copy while it runs: a copy no one holds was
// left by a menu that is gone.
void removeLeftCopies(const std::string& folder) {
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        if (!std::string_view(entry->d_name).starts_with(kPrefix)) continue;
        const std::string left = folder + "/" + entry->d_name;
        const int fd = open(left.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(left.c_str());
        close(fd);
    }
    closedir(entries);
}

// Named by this process's id and the moment, so that a name is never used
// again: another menu may still remove a gone copy by its name.
std::string uniqueName(const std::string& folder) {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return folder + "/" + std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(now.tv_sec) + "." +
           std::to_string(now.tv_nsec);
}

// A file of FOLDER with no name yet, locked before it gets one, so that no
// other menu starting meanwhile takes it for one left behind; -1 where none
// could be made.
int lockedUnnamedFile(const std::string& folder) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 && flock(fd, LOCK_SH) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

WebEngineCopyFile::WebEngineCopyFile() : folder_(privateRuntimeFolder()) {
    if (!folder_.empty()) {
        path_ = uniqueName(folder_);
        return;
    }
    // An empty file at the memory file's number until it is whole.
    placeholder_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (placeholder_ >= 0) path_ = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(placeholder_);
}

WebEngineCopyFile::~WebEngineCopyFile() {
    if (published_ && !folder_.empty()) unlink(path_.c_str());
    if (fd_ >= 0) close(fd_);
    if (placeholder_ >= 0) close(placeholder_);
}

void WebEngineCopyFile::nameToHelpers() const {
    if (path_.empty())
        unsetenv(disc::kWebEngineCopyVariable);
    else
        setenv(disc::kWebEngineCopyVariable, path_.c_str(), 1);
}

bool WebEngineCopyFile::make() {
    if (made_ || path_.empty()) return fd_ >= 0;
    made_ = true;
    if (!folder_.empty()) {
        removeLeftCopies(folder_);
        fd_ = lockedUnnamedFile(folder_);
    } else {
        fd_ = memfd_create("northwise-web-engine", MFD_CLOEXEC);
    }
    return fd_ >= 0;
}

bool WebEngineCopyFile::publish() {
    if (published_ || fd_ < 0) return published_;
    if (!folder_.empty())
        published_ = linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd_)).c_str(), AT_FDCWD, path_.c_str(),
                            AT_SYMLINK_FOLLOW) == 0;
    else
        published_ = dup3(fd_, placeholder_, O_CLOEXEC) == placeholder_;
    return published_;
}

}  // namespace northwise
