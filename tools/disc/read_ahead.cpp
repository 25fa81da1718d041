// The disc's read-ahead: reads the pages of the menu's files that a set
// lists, in one pass in the order they lie on the disc, so that the program
// then finds them in memory instead of waiting for the drive's head at each
// page it maps. It only warms the page cache: whatever it cannot read, the
// program reads itself later. It tells how far it has come on standard
// output.
//
//   read-ahead DISC_ROOT SET [--unpack-to FD]
//
// SET has a line "PATH OFFSET LENGTH" per part, PATH relative to DISC_ROOT:
// the start set (tools/disc/start_set.txt, which make_disc.sh lays first on
// the disc in the same order), read by the start file before the menu; or
// the warm-up set (the parts the overview reads up to the movie's first
// frame, laid after it), read by the menu's warm-up at idle I/O priority
// once the menu is on screen. The C and C++ runtime only, linked in: it
// runs on any system the menu runs on, before anything of the menu is
// loaded, the C library the disc carries included.
//
// A line "PACK 0 LENGTH FILE" names a pack of FILE (zstd): given a file
// open at FD, the read-ahead unpacks it there and leaves out FILE's parts,
// which the pack holds far smaller; without FD, or where the pack does not
// unpack whole to its full size, FD is left empty and FILE's parts are
// read instead.
#define ZSTD_STATIC_LINKING_ONLY  // for a stable output buffer: no window of its own
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    std::string packOf;  // the file a pack unpacks to
};

// "DONE TOTAL" in bytes on standard output after each read, for a loading
// bar; nobody need listen.
void tellProgress(long long done, long long total) {
    std::printf("%lld %lld\n", done, total);
    std::fflush(stdout);
}

// Unpacks the pack open at `from` into `to`, the unpacked file's pages
// written in place (the menu's file is in memory), the
// pack read in order while the kernel reads ahead of it. Whether it came
// whole: the frame's own size and checksum.
bool unpack(int from, int to, long long& done, long long total) {
    std::vector<char> chunk(1 << 20);
    ssize_t got = read(from, chunk.data(), chunk.size());
    if (got <= 0) return false;
    const unsigned long long size = ZSTD_getFrameContentSize(chunk.data(), size_t(got));
    // Its room taken first: a page written through the mapping where the
    // memory's folder is full would end the read-ahead instead of failing.
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size == 0 ||
        posix_fallocate(to, 0, off_t(size)) != 0)
        return false;
    void* unpacked = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, to, 0);
    if (unpacked == MAP_FAILED) return false;
    ZSTD_DCtx* stream = ZSTD_createDCtx();
    ZSTD_DCtx_setParameter(stream, ZSTD_d_windowLogMax, ZSTD_WINDOWLOG_MAX);
    ZSTD_DCtx_setParameter(stream, ZSTD_d_stableOutBuffer, 1);
    ZSTD_outBuffer out{unpacked, size, 0};
    size_t left = 1;  // what the frame still wants; 0 once it has ended whole
    while (got > 0 && left != 0) {
        ZSTD_inBuffer in{chunk.data(), size_t(got), 0};
        while (in.pos < in.size && left != 0) {
            left = ZSTD_decompressStream(stream, &out, &in);
            if (ZSTD_isError(left)) break;
        }
        if (ZSTD_isError(left)) break;
        done += got;
        tellProgress(std::min(done, total), total);
        if (left != 0) got = read(from, chunk.data(), chunk.size());
    }
    ZSTD_freeDCtx(stream);
    munmap(unpacked, size);
    return left == 0 && out.pos == size;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--unpack-to")) return 2;
    const std::string root = argv[1];
    const std::string text = wholeFile(argv[2]);
    const int unpackTo = argc == 5 ? std::atoi(argv[4]) : -1;
    std::vector<Part> parts;
    char path[4096], packOf[4096];
    for (size_t lineStart = 0, lineEnd; lineStart < text.size(); lineStart = lineEnd + 1) {
        lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        Part part;
        const int fields = std::sscanf(line.c_str(), "%4095s %lld %lld %4095s", path, &part.offset, &part.length, packOf);
        if (fields < 3) continue;
        part.path = path;
        if (fields == 4) part.packOf = packOf;
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return 1;
    // With somewhere to unpack to, the pass reads the (first) pack and not
    // the parts of the file it holds; else those parts and no pack.
    std::string packedFile;
    if (unpackTo >= 0)
        for (const Part& part : parts)
            if (!part.packOf.empty()) {
                packedFile = part.packOf;
                break;
            }
    const auto isRead = [&](const Part& part) {
        return part.packOf.empty() ? part.path != packedFile : part.packOf == packedFile;
    };
    const auto toRead = [&] {
        long long sum = 0;
        for (const Part& part : parts) sum += isRead(part) ? part.length : 0;
        return sum;
    };
    long long total = toRead();
    std::vector<char> buffer(1 << 20);
    std::string openPath;
    int file = -1;
    long long done = 0;
    for (const Part& part : parts) {
        if (!isRead(part)) continue;
        if (!part.packOf.empty()) {
            const int pack = open((root + "/" + part.path).c_str(), O_RDONLY);
            if (pack >= 0) posix_fadvise(pack, 0, 0, POSIX_FADV_SEQUENTIAL);
            const long long before = done;
            const bool whole = pack >= 0 && unpack(pack, unpackTo, done, total);
            if (pack >= 0) close(pack);
            if (whole) {
                done = before + part.length;
            } else {
                // The file's own parts after all, and nothing half unpacked.
                if (ftruncate(unpackTo, 0) != 0) return 1;
                packedFile.clear();
                done = before;
                total = toRead();
            }
            tellProgress(done, total);
            continue;
        }
        // Parts of one file follow each other: it is opened once.
        if (openPath != part.path) {
            if (file >= 0) close(file);
            openPath = part.path;
            file = open((root + "/" + openPath).c_str(), O_RDONLY);
            // Exactly the parts: the kernel's own read-ahead would read the
            // gaps between them too.
            if (file >= 0) posix_fadvise(file, 0, 0, POSIX_FADV_RANDOM);
        }
        long long offset = part.offset, left = part.length;
        while (file >= 0 && left > 0) {
            const ssize_t got = pread(file, buffer.data(), std::min<long long>(left, buffer.size()), offset);
            if (got <= 0) break;
            offset += got;
            left -= got;
            done += got;
            tellProgress(done, total);
        }
        done += left;  // what could not be read is left to the program
    }
    tellProgress(total, total);
    if (file >= 0) close(file);
}
