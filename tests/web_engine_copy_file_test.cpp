// Where the web engine's library is unpacked, as the engine's helpers see
// it: the path, named to them in the environment before any thread, holds
// nothing until the menu puts the whole copy there, and then the copy, in
// the user's runtime folder, gone with its holder; one left by a menu that
// is gone is removed when the next makes its own, while a running menu's
// stays; a memory file where the runtime folder is missing, shared with
// others, or named so that a list of preloads would part it.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "disc/disc_names.h"
#include "host/qt/web_engine_copy_file.h"

extern char** environ;

namespace northwise {
namespace {

constexpr std::string_view kCopy = "the library, whole";

// What a helper preloading the path gets: empty where nothing is there yet
// (its script's test, -s, then preloads nothing).
std::string atPath(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Makes the copy, writes it whole and puts it at its path, as the menu
// does once it has opened it.
bool unpackAndPublish(WebEngineCopyFile& copy) {
    return copy.make() && write(copy.fd(), kCopy.data(), kCopy.size()) == ssize_t(kCopy.size()) && copy.publish();
}

TEST(WebEngineCopyFile, IsAtItsPathInTheRuntimeFolderOnlyWhileWholeAndHeld) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string folder = runtime.path().toStdString();
    chmod(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    const std::string left = folder + "/northwise-web-engine-left00";
    std::ofstream(left) << "from a menu that was killed";
    const std::string held = folder + "/northwise-web-engine-held00";
    std::ofstream(held) << "another menu's, running";
    const int holder = open(held.c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_SH), 0);

    std::string path;
    {
        WebEngineCopyFile copy;
        path = copy.path();
        EXPECT_EQ(std::filesystem::path(path).parent_path(), folder);
        copy.nameToHelpers();
        EXPECT_EQ(std::getenv(disc::kWebEngineCopyVariable), path);
        char** const environment = environ;

        ASSERT_TRUE(copy.make());
        ASSERT_EQ(write(copy.fd(), kCopy.data(), kCopy.size()), ssize_t(kCopy.size()));
        EXPECT_FALSE(std::filesystem::exists(path)) << "a copy not yet opened whole was at its path";
        EXPECT_FALSE(std::filesystem::exists(left)) << "a copy no menu holds was left";
        EXPECT_TRUE(std::filesystem::exists(held)) << "a running menu's copy was removed";
        ASSERT_TRUE(copy.publish());
        EXPECT_EQ(atPath(path), kCopy);
        EXPECT_EQ(environ, environment) << "putting the copy in place changed the environment under Qt's threads";
        EXPECT_EQ(std::getenv(disc::kWebEngineCopyVariable), path);
        // The next menu sees this one as running.
        WebEngineCopyFile next;
        ASSERT_TRUE(next.make());
        EXPECT_EQ(atPath(path), kCopy);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "the copy outlived its holder";
    close(holder);
}

// Menus starting at the same moment: none may take another's new copy for
// one left behind and remove it.
TEST(WebEngineCopyFile, KeepsItsCopyWhileOtherMenusStart) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    chmod(runtime.path().toStdString().c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.path().toStdString().c_str(), 1);
    constexpr int kMenus = 6, kStarts = 300;
    std::vector<pid_t> menus;
    for (int menu = 0; menu < kMenus; ++menu) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int start = 0; start < kStarts; ++start) {
                WebEngineCopyFile copy;
                if (!unpackAndPublish(copy) || atPath(copy.path()) != kCopy) _exit(1);
            }
            _exit(0);
        }
        menus.push_back(child);
    }
    int lost = 0;
    for (const pid_t menu : menus) {
        int status = 0;
        waitpid(menu, &status, 0);
        lost += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(lost, 0) << lost << " of " << kMenus << " menus starting together lost a new copy to another";
}

TEST(WebEngineCopyFile, IsAMemoryFileWhereTheRuntimeFolderWillNotDo) {
    QTemporaryDir shared, spaced(QDir::tempPath() + QStringLiteral("/with space-XXXXXX"));
    ASSERT_TRUE(shared.isValid() && spaced.isValid());
    const std::string sharedFolder = shared.path().toStdString(), spacedFolder = spaced.path().toStdString();
    chmod(sharedFolder.c_str(), 0777);
    chmod(spacedFolder.c_str(), 0700);
    for (const std::string& folder : {std::string(), std::string("relative"), std::string("/nonexistent/runtime"),
                                      sharedFolder, spacedFolder}) {
        const std::string shown = folder.empty() ? "(unset)" : folder;
        if (folder.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
        } else {
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        }
        WebEngineCopyFile copy;
        EXPECT_TRUE(copy.path().starts_with("/proc/" + std::to_string(getpid()) + "/fd/")) << shown << ": " << copy.path();
        ASSERT_TRUE(copy.make()) << shown;
        ASSERT_EQ(write(copy.fd(), kCopy.data(), kCopy.size()), ssize_t(kCopy.size()));
        EXPECT_EQ(atPath(copy.path()), "") << shown << ": a copy not yet opened whole was at its path";
        ASSERT_TRUE(copy.publish()) << shown;
        EXPECT_EQ(atPath(copy.path()), kCopy) << shown;
    }
}

}  // namespace
}  // namespace northwise
