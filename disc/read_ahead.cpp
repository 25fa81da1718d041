// The disc's read-ahead: reads the pages of the menu's files that a set
// lists, in one pass in the order they lie on the disc, so that the program
// then finds them in memory instead of waiting for the drive's head at each
// page it maps. It only warms the page cache: whatever it cannot read, the
// program reads itself later. It tells how far it has come on standard
// output.
//
//   read-ahead DISC_ROOT SET... [--unpack-to FD]
//
// A SET has a line "PATH OFFSET LENGTH" per part (set_line.h), PATH relative
// to DISC_ROOT: the start set, read by
// the start file before the menu; or the warm-up set (the parts the
// overview reads up to the movie's first frame, laid after it) and the
// player page's set (the page, its runtime and the movie, laid last), read
// by the menu's warm-up at idle I/O priority once the menu is on screen.
// The sets are read one after the other in one pass, each list when its
// turn comes; after each but the last, the line "read N" says that the
// first N are read, so that the web engine can start while its page's
// files are still coming. The C and
// C++ runtime only, linked in: it runs on any system the menu runs on,
// before anything of the menu is loaded, the C library the disc carries
// included.
//
// A line with a fourth field names a pack of that file (zstd): given a
// file open at FD, the read-ahead unpacks the pack there, where its line
// stands, and leaves out the file's parts, which the pack holds far
// smaller; where the pack does not unpack whole to its full size, FD is
// left empty, the file's parts are read in its place, and the read-ahead
// ends with status 3. Without FD, packs are left out.
#define ZSTD_STATIC_LINKING_ONLY  // for a stable output buffer: no window of its own
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "set_line.h"

namespace {

// How it ended, for whoever started it.
enum Status : int {
    kRead = 0,               // everything asked for was read (or left to the program)
    kNoSet = 1,              // the set could not be read (or held), or a line is not a part
    kUsage = 2,              // not called as above
    kCopyNotMade = 3,        // the pack did not unpack: the copy is empty, the parts were read
};

// The whole list at once: read a line at a time, its later part would cost
// the drive a trip back from the parts already read.
bool wholeFile(const char* path, std::string& text) {
    const int file = open(path, O_RDONLY);
    if (file < 0) return false;
    char chunk[1 << 16];
    ssize_t got;
    while ((got = read(file, chunk, sizeof chunk)) > 0) text.append(chunk, size_t(got));
    close(file);
    return got == 0;
}

struct Part {
    std::string path;
    long long offset = 0, length = 0;
};

// One read of the pass, where the set's line stands: a part of a file, or
// a pack with the parts of its file to read where it does not unpack.
struct Step {
    Part part;
    bool isPack = false;
    std::string packOf;  // a pack's file, whose size the copy takes
    std::vector<Part> instead;
};

// The set as the pass reads it. Lines of a packed file's parts go into
// its pack's step, wherever they stand in the set. Every line is a part or a
// pack: the disc build gives each file read whole its length.
bool plan(const std::string& text, bool unpacking, std::vector<Step>& steps) {
    std::vector<std::pair<Part, std::string>> lines;  // a part, and the file it is a pack of
    for (size_t lineStart = 0, lineEnd; lineStart < text.size(); lineStart = lineEnd + 1) {
        lineEnd = std::min(text.find('\n', lineStart), text.size());
        northwise::disc::SetLine line;
        switch (northwise::disc::readSetLine(std::string_view(text).substr(lineStart, lineEnd - lineStart), line)) {
            case northwise::disc::SetLineRead::kNothing: continue;
            case northwise::disc::SetLineRead::kNotALine: return false;
            case northwise::disc::SetLineRead::kLine: break;
        }
        if (line.whole) return false;
        lines.emplace_back(Part{std::move(line.path), line.offset, line.length}, std::move(line.packOf));
    }
    std::map<std::string, size_t> packStep;  // a packed file's step
    for (const auto& [part, of] : lines)
        if (unpacking && !of.empty() && !packStep.count(of)) {
            packStep[of] = steps.size();
            steps.push_back({part, true, of, {}});
        } else if (of.empty()) {
            steps.push_back({part, false, {}, {}});
        }
    if (steps.empty()) return false;
    // Each packed file's parts leave the pass for its pack's step.
    std::vector<Step> pass;
    for (Step& step : steps) {
        const auto packed = packStep.find(step.part.path);
        if (!step.isPack && packed != packStep.end())
            steps[packed->second].instead.push_back(step.part);
    }
    for (Step& step : steps)
        if (step.isPack || !packStep.count(step.part.path)) pass.push_back(std::move(step));
    steps = std::move(pass);
    return true;
}

// "DONE TOTAL" in bytes on standard output after each read, for a loading
// bar; nobody need listen.
void tellProgress(long long done, long long total) {
    std::printf("%lld %lld\n", done, total);
    std::fflush(stdout);
}

struct Progress {
    long long done = 0, total = 0;
    void add(long long bytes) {
        done += bytes;
        tellProgress(std::min(done, total), total);
    }
};

// The room of the file packed as `packOf`, taken in `to` by a process of
// its own while the pass reads what comes before the pack: 150 MB of
// memory take a twentieth of a second, the drive's time. A page written
// through the mapping where the memory's folder is full would end the
// read-ahead instead of failing. (A process, not a thread: threads would
// grow the program, which the start reads before the menu.)
class Room {
public:
    Room(const std::string& root, const std::string& packOf, int to) {
        struct stat file {};
        if (stat((root + "/" + packOf).c_str(), &file) != 0 || file.st_size <= 0) return;
        size_ = file.st_size;
        taker_ = fork();
        if (taker_ == 0) _exit(posix_fallocate(to, 0, size_) == 0 ? 0 : 1);
    }
    ~Room() { taken(); }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    // The file's size once its room is taken, or 0 where there is none.
    off_t taken() {
        int status = 0;
        if (taker_ > 0 && (waitpid(taker_, &status, 0) != taker_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
            size_ = 0;
        if (taker_ < 0) size_ = 0;
        taker_ = 0;
        return size_;
    }

private:
    off_t size_ = 0;
    pid_t taker_ = 0;  // -1 where it could not start
};

// Unpacks the pack open at `from` into `to`, whose room was taken for the
// file packed (`room`), the unpacked file's pages written in place (the
// menu's file is in memory), the pack read in order while the kernel reads
// ahead of it. Whether it came whole: the frame's own size and checksum.
bool unpack(int from, int to, Room& room, Progress& progress) {
    std::vector<char> chunk(1 << 20);
    ssize_t got = read(from, chunk.data(), chunk.size());
    const off_t taken = room.taken();
    if (got <= 0) return false;
    const unsigned long long size = ZSTD_getFrameContentSize(chunk.data(), size_t(got));
    if (taken == 0 || size != static_cast<unsigned long long>(taken)) return false;
    void* unpacked = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, to, 0);
    if (unpacked == MAP_FAILED) return false;
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
    size_t left = 1;  // what the frame still wants; 0 once it has ended whole
    ZSTD_outBuffer out{unpacked, size, 0};
    if (stream && !ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, ZSTD_WINDOWLOG_MAX)) &&
        !ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_stableOutBuffer, 1))) {
        while (got > 0 && left != 0) {
            ZSTD_inBuffer in{chunk.data(), size_t(got), 0};
            while (in.pos < in.size && left != 0 && !ZSTD_isError(left)) left = ZSTD_decompressStream(stream.get(), &out, &in);
            if (ZSTD_isError(left)) break;
            progress.add(got);
            if (left != 0) got = read(from, chunk.data(), chunk.size());
        }
    }
    munmap(unpacked, size);
    return !ZSTD_isError(left) && left == 0 && out.pos == size;
}

// Reads PART's pages; what cannot be read is left to the program. Parts of
// one file follow each other: it is opened once.
class PartReader {
public:
    explicit PartReader(std::string root) : root_(std::move(root)), buffer_(1 << 20) {}
    ~PartReader() {
        if (file_ >= 0) close(file_);
    }
    void read(const Part& part, Progress& progress) {
        if (openPath_ != part.path) {
            if (file_ >= 0) close(file_);
            openPath_ = part.path;
            file_ = open((root_ + "/" + openPath_).c_str(), O_RDONLY);
            // Exactly the parts: the kernel's own read-ahead would read the
            // gaps between them too.
            if (file_ >= 0) posix_fadvise(file_, 0, 0, POSIX_FADV_RANDOM);
        }
        long long offset = part.offset, left = part.length;
        while (file_ >= 0 && left > 0) {
            const ssize_t got = pread(file_, buffer_.data(), std::min<long long>(left, buffer_.size()), offset);
            if (got <= 0) break;
            offset += got;
            left -= got;
            progress.add(got);
        }
        progress.done += left;
    }

private:
    std::string root_;
    std::vector<char> buffer_;
    std::string openPath_;
    int file_ = -1;
};

// Reads one set's steps; where a pack does not unpack, the status says so.
// False where the copy holds a pack half unpacked: nothing may go on.
bool readSteps(const std::vector<Step>& steps, const char* root, int unpackTo, PartReader& reader, Progress& progress,
               Status& status) {
    // One copy: the first pack's.
    const auto packStep = std::find_if(steps.begin(), steps.end(), [](const Step& step) { return step.isPack; });
    std::unique_ptr<Room> room;
    if (packStep != steps.end()) room = std::make_unique<Room>(root, packStep->packOf, unpackTo);
    for (const Step& step : steps) {
        if (!step.isPack) {
            reader.read(step.part, progress);
            continue;
        }
        const int pack = open((std::string(root) + "/" + step.part.path).c_str(), O_RDONLY);
        if (pack >= 0) posix_fadvise(pack, 0, 0, POSIX_FADV_SEQUENTIAL);
        const long long before = progress.done;
        const bool whole = pack >= 0 && room && unpack(pack, unpackTo, *room, progress);
        room.reset();  // nothing half taken when the copy is emptied
        if (pack >= 0) close(pack);
        progress.done = before;
        if (whole) {
            progress.add(step.part.length);
            continue;
        }
        // The file's own parts after all, and nothing half unpacked.
        status = kCopyNotMade;
        if (ftruncate(unpackTo, 0) != 0) return false;
        progress.total -= step.part.length;
        for (const Part& part : step.instead) progress.total += part.length;
        for (const Part& part : step.instead) reader.read(part, progress);
    }
    return true;
}

int readAhead(int argc, char** argv) {
    std::vector<const char*> sets(argv + 2, argv + argc);
    long unpackTo = -1;
    if (sets.size() >= 2 && std::string(sets[sets.size() - 2]) == "--unpack-to") {
        char* end = nullptr;
        unpackTo = std::strtol(sets.back(), &end, 10);
        if (*end != '\0' || unpackTo < 0 || fcntl(int(unpackTo), F_GETFD) < 0) return kUsage;
        sets.resize(sets.size() - 2);
    }
    if (sets.empty()) return kUsage;
    // Each list when its turn comes: a later set's lies just before its
    // files, where the drive's head then is. The progress counts the sets
    // read so far and the next; the last line tells the total of all.
    Progress progress;
    PartReader reader(argv[1]);
    Status status = kRead;
    for (size_t set = 0; set < sets.size(); ++set) {
        std::string text;
        std::vector<Step> steps;
        if (!wholeFile(sets[set], text) || !plan(text, unpackTo >= 0, steps)) return kNoSet;
        for (const Step& step : steps) progress.total += step.part.length;
        tellProgress(progress.done, progress.total);  // the list is read: the parts come next
        if (!readSteps(steps, argv[1], int(unpackTo), reader, progress, status)) return kCopyNotMade;
        if (set + 1 < sets.size()) {
            std::printf("read %zu\n", set + 1);
            std::fflush(stdout);
        }
    }
    tellProgress(progress.total, progress.total);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return readAhead(argc, argv);
    } catch (const std::bad_alloc&) {
        return kNoSet;
    }
}
