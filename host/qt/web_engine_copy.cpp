// Opens the web engine's library from memory; see web_engine_copy.h.
#include "host/qt/web_engine_copy.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace northwise {

std::vector<std::string> librariesNeeded(const char* image, size_t size) {
    if (size < sizeof(Elf64_Ehdr) || std::memcmp(image, ELFMAG, SELFMAG) != 0 || image[EI_CLASS] != ELFCLASS64)
        return {};
    Elf64_Ehdr header;
    std::memcpy(&header, image, sizeof header);
    if (header.e_phoff > size || header.e_phnum > (size - header.e_phoff) / sizeof(Elf64_Phdr)) return {};
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    std::memcpy(segments.data(), image + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
    // The dynamic section names its string table by address: the loaded
    // segment that holds the address gives its place in the file.
    const auto placeOf = [&](Elf64_Addr address) -> std::optional<size_t> {
        for (const Elf64_Phdr& segment : segments)
            if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
                return address - segment.p_vaddr + segment.p_offset;
        return std::nullopt;
    };
    std::vector<Elf64_Dyn> entries;
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_DYNAMIC && segment.p_offset <= size && segment.p_filesz <= size - segment.p_offset) {
            entries.resize(segment.p_filesz / sizeof(Elf64_Dyn));
            std::memcpy(entries.data(), image + segment.p_offset, entries.size() * sizeof(Elf64_Dyn));
        }
    std::optional<size_t> strings;
    size_t stringsSize = 0;
    for (const Elf64_Dyn& entry : entries) {
        if (entry.d_tag == DT_STRTAB) strings = placeOf(entry.d_un.d_ptr);
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
    }
    if (!strings || *strings > size || stringsSize > size - *strings) return {};
    std::vector<std::string> names;
    for (const Elf64_Dyn& entry : entries)
        if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < stringsSize) {
            const char* name = image + *strings + entry.d_un.d_val;
            names.emplace_back(name, strnlen(name, stringsSize - entry.d_un.d_val));
        }
    return names;
}

bool openWebEngineCopy(int fd, const std::string& libraryFolder) {
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || status.st_size == 0) return false;
    void* image = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (image == MAP_FAILED) return false;
    const std::vector<std::string> needed = librariesNeeded(static_cast<const char*>(image), size_t(status.st_size));
    munmap(image, size_t(status.st_size));
    if (needed.empty()) return false;
    for (const std::string& name : needed) {
        const std::string carried = libraryFolder + "/" + name;
        if (access(carried.c_str(), R_OK) != 0) continue;  // the system's, found as ever
        // Held open for as long as the program runs, as the copy is.
        if (!dlopen(carried.c_str(), RTLD_NOW | RTLD_LOCAL)) return false;
    }
    return dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr;
}

}  // namespace northwise
