// The web engine's library's copy as a file; see web_engine_copy_file.h.
#include "host/qt/web_engine_copy_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <string_view>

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

// A file of FOLDER, locked before it has a name, so that no other menu
// starting meanwhile takes it for one left behind; -1 where none could be
// made. Named by this process's id and the moment, so that a name is never
// used again: another menu may still remove a gone copy by its name.
int lockedNewFile(const std::string& folder, std::string& name) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_SH) == 0) {
        const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::string unique = std::to_string(getpid()) + "-" + std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec);
        for (int attempt = 0; attempt < 10; ++attempt) {
            name = folder + "/" + std::string(kPrefix) + unique + "-" + std::to_string(attempt);
            if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
            if (errno != EEXIST) break;
        }
    }
    close(fd);
    return -1;
}

}  // namespace

WebEngineCopyFile::WebEngineCopyFile() {
    if (const std::string folder = privateRuntimeFolder(); !folder.empty()) {
        removeLeftCopies(folder);
        std::string name;
        fd_ = lockedNewFile(folder, name);
        if (fd_ >= 0) {
            path_ = name;
            named_ = true;
            return;
        }
    }
    fd_ = memfd_create("northwise-web-engine", MFD_CLOEXEC);
    if (fd_ >= 0) path_ = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(fd_);
}

WebEngineCopyFile::~WebEngineCopyFile() {
    if (named_) unlink(path_.c_str());
    if (fd_ >= 0) close(fd_);
}

}  // namespace northwise
