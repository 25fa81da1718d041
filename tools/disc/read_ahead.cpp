// The disc's read-ahead: reads the pages of the menu's files that a set
// lists, in one pass in the order they lie on the disc, so that the program
// then finds them in memory instead of waiting for the drive's head at each
// page it maps. It only warms the page cache: whatever it cannot read, the
// program reads itself later. It tells how far it has come on standard
// output.
//
//   read-ahead DISC_ROOT SET
//
// SET has a line "PATH OFFSET LENGTH" per part, PATH relative to DISC_ROOT:
// the start set (tools/disc/start_set.txt, which make_disc.sh lays first on
// the disc in the same order), read by the start file before the menu; or
// the warm-up set (the parts the overview reads up to the movie's first
// frame, laid after it), read by the menu's warm-up at idle I/O priority
// once the menu is on screen. The C and C++ runtime only, linked in: it
// runs on any system the menu runs on, before anything of the menu is
// loaded, the C library the disc carries included.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The whole list at once: read a line at a time, its later part would cost
// the drive a trip back from the parts already read.
std::string wholeFile(const char* path) {
    std::string text;
    const int file = open(path, O_RDONLY);
    if (file < 0) return text;
    char chunk[1 << 16];
    for (ssize_t got; (got = read(file, chunk, sizeof chunk)) > 0;) text.append(chunk, size_t(got));
    close(file);
    return text;
}

struct Part {
    std::string path;
    long long offset = 0, length = 0;
};

// "DONE TOTAL" in bytes on standard output after each read, for a loading
// bar; nobody need listen.
void tellProgress(long long done, long long total) {
    std::printf("%lld %lld\n", done, total);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string root = argv[1];
    const std::string text = wholeFile(argv[2]);
    std::vector<Part> parts;
    long long total = 0;
    char path[4096];
    for (size_t lineStart = 0, lineEnd; lineStart < text.size(); lineStart = lineEnd + 1) {
        lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        Part part;
        if (std::sscanf(line.c_str(), "%4095s %lld %lld", path, &part.offset, &part.length) != 3) continue;
        part.path = path;
        total += part.length;
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return 1;
    std::vector<char> buffer(1 << 20);
    std::string openPath;
    int file = -1;
    long long done = 0;
    for (Part& part : parts) {
        // Parts of one file follow each other: it is opened once.
        if (openPath != part.path) {
            if (file >= 0) close(file);
            openPath = part.path;
            file = open((root + "/" + openPath).c_str(), O_RDONLY);
            // Exactly the parts: the kernel's own read-ahead would read the
            // gaps between them too.
            if (file >= 0) posix_fadvise(file, 0, 0, POSIX_FADV_RANDOM);
        }
        while (file >= 0 && part.length > 0) {
            const ssize_t got = pread(file, buffer.data(), std::min<long long>(part.length, buffer.size()), part.offset);
            if (got <= 0) break;
            part.offset += got;
            part.length -= got;
            done += got;
            tellProgress(done, total);
        }
        done += part.length;  // what could not be read is left to the program
    }
    tellProgress(total, total);
    if (file >= 0) close(file);
}
