// The web engine's library opened from a memory file: the libraries an ELF
// object needs are read from its dynamic section, and a file cut short
// gives all of them or none; the copy opens only with those it needs
// opened first from the program's folder (the copy's own folder names
// none), and is then found by its name as a dependency is. The copied
// library here is a small one needing another.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "host/qt/web_engine_copy.h"

namespace northwise {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int memoryFileWith(const std::string& bytes) {
    const int fd = memfd_create("copy-test", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) return -1;
    return fd;
}

TEST(WebEngineCopy, ReadsTheLibrariesAnObjectNeeds) {
    const std::string module = bytesOf(NORTHWISE_PLAYER_MODULE_FILE);
    ASSERT_FALSE(module.empty()) << NORTHWISE_PLAYER_MODULE_FILE;
    const std::vector<std::string> needed = librariesNeeded(module.data(), module.size());
    for (const char* name : {"libQt6WebEngineWidgets.so.6", "libQt6Core.so.6"})
        EXPECT_NE(std::find(needed.begin(), needed.end(), name), needed.end()) << name << " is not among the needs read";
    for (size_t cut : {size_t(0), size_t(4), size_t(64), size_t(200), module.size() / 100, module.size() / 4,
                       module.size() / 2, module.size() - 1}) {
        const std::vector<std::string> fromCut = librariesNeeded(module.data(), cut);
        EXPECT_TRUE(fromCut.empty() || fromCut == needed) << "the first " << cut << " bytes gave a part of the list";
    }
    const std::string notElf = "#!/bin/sh\n" + std::string(4096, 'x');
    EXPECT_TRUE(librariesNeeded(notElf.data(), notElf.size()).empty());
}

TEST(WebEngineCopy, OpensOnlyWithWhatItNeedsFromTheProgramsFolder) {
    EXPECT_FALSE(openWebEngineCopy(-1, NORTHWISE_COPIED_LIBRARY_FOLDER));
    EXPECT_FALSE(openWebEngineCopy(memoryFileWith(""), NORTHWISE_COPIED_LIBRARY_FOLDER)) << "an empty copy opened";
    const int copy = memoryFileWith(bytesOf(std::string(NORTHWISE_COPIED_LIBRARY_FOLDER) + "/" NORTHWISE_COPIED_LIBRARY));
    ASSERT_GE(copy, 0);
    EXPECT_FALSE(openWebEngineCopy(copy, "/nonexistent")) << "the copy opened without the library it needs";

    ASSERT_TRUE(openWebEngineCopy(copy, NORTHWISE_COPIED_LIBRARY_FOLDER)) << dlerror();
    // Found by its name, as the player module's dependency on it is.
    void* byName = dlopen(NORTHWISE_COPIED_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(byName, nullptr) << "the open copy is not found by its name";
    const auto answer = reinterpret_cast<int (*)()>(dlsym(byName, "_Z21northwiseCopiedAnswerv"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
}

}  // namespace
}  // namespace northwise
