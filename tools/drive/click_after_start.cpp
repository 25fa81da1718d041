// What a click right after a program's start costs, seen from outside on the
// X server: starts the command, waits for its first painted frame, then
// clicks into its window (xdotool) and times each click's effect from the
// click. Prints "first-frame MS SECONDS" (from the start) and a line
// "EFFECT MS SECONDS" per effect (from its click), SECONDS since the epoch
// when it was seen (to set beside a drive's log).
//
//   northwise-click-after-start [--after-quiet FILE SECONDS] STEP... -- COMMAND...
//
// A STEP is "X Y EFFECT" (X Y in the first window's pixels):
//   change       the window's picture changes away from the clicked spot
//                (a page switch; the spot itself shows the press)
//   file PATH    PATH appears (a recording xdg-open: a link handed over)
//   window       another window is mapped and painted
//   movie        the same, then a tenth of that window's picture changes
//                and half of it is light (the movie's first slide, over the
//                dark loading state: "window" and "movie" lines)
// --after-quiet waits, after the first frame, until FILE (the simulated
// drive's log) has not grown for SECONDS: the clicks come once the program
// has stopped reading.
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/drive/x_frames.h"

namespace {

using namespace northwise::bench;

// Long enough for a cold start or a cold player from a slow drive.
constexpr auto kDeadline = std::chrono::seconds(180);
// Around the clicked spot: larger than an image button, which shows the press there.
constexpr int kSpotHalfWidth = 60, kSpotHalfHeight = 20;

struct Step {
    int x = 0, y = 0;
    std::string effect, path;
};

pid_t started = 0;  // the command's process group once started

void endStarted() {
    if (started <= 0) return;
    kill(-started, SIGTERM);
    waitpid(started, nullptr, 0);
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "northwise-click-after-start: %s\n", what.c_str());
    endStarted();
    std::exit(1);
}

long long sizeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_size : -1;
}

void click(xcb_window_t window, int x, int y) {
    const std::string id = std::to_string(window), xs = std::to_string(x), ys = std::to_string(y);
    const pid_t child = fork();
    if (child == 0) {
        execlp("xdotool", "xdotool", "mousemove", "--window", id.c_str(), xs.c_str(), ys.c_str(), "click", "1",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("xdotool could not click (is it installed?)");
}

// The window's picture once two looks in a row agree.
std::vector<uint32_t> settledPixels(xcb_connection_t* x, xcb_window_t window) {
    const Clock::time_point deadline = Clock::now() + kDeadline;
    std::vector<uint32_t> before = windowPixels(x, window);
    while (Clock::now() < deadline) {
        usleep(20'000);
        std::vector<uint32_t> now = windowPixels(x, window);
        if (!now.empty() && now == before) return now;
        before = std::move(now);
    }
    fail("the window's picture never settled");
}

bool changedAwayFrom(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now, int width, int spotX,
                     int spotY) {
    if (now.size() != before.size()) return false;
    for (size_t i = 0; i < now.size(); ++i) {
        const int x = int(i) % width, y = int(i) / width;
        if (now[i] != before[i] && (std::abs(x - spotX) > kSpotHalfWidth || std::abs(y - spotY) > kSpotHalfHeight))
            return true;
    }
    return false;
}

size_t differing(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now) {
    if (now.size() != before.size()) return now.size();
    size_t count = 0;
    for (size_t i = 0; i < now.size(); ++i) count += now[i] != before[i];
    return count;
}

bool mostlyLight(const std::vector<uint32_t>& pixels) {
    size_t light = 0;
    for (uint32_t pixel : pixels) light += ((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255) > 3 * 128;
    return !pixels.empty() && light * 2 >= pixels.size();
}

void report(const char* effect, Clock::time_point since) {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::printf("%s %.1f %ld.%06ld\n", effect, millisecondsSince(since), long(now.tv_sec), long(now.tv_usec));
    std::fflush(stdout);
}

template <typename Condition>
void waitFor(const char* what, Condition condition) {
    const Clock::time_point deadline = Clock::now() + kDeadline;
    while (!condition()) {
        if (Clock::now() > deadline) fail(std::string("no ") + what + " within the deadline");
        usleep(1000);
    }
}

void run(xcb_connection_t* x, xcb_window_t menu, const Step& step) {
    const int width = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, menu), nullptr))->width;
    const std::vector<uint32_t> before = settledPixels(x, menu);
    while (auto event = owned(xcb_poll_for_event(x))) {
    }
    const Clock::time_point clicked = Clock::now();
    click(menu, step.x, step.y);
    if (step.effect == "change") {
        waitFor("change of the window's picture",
                [&] { return changedAwayFrom(before, windowPixels(x, menu), width, step.x, step.y); });
        report("change", clicked);
    } else if (step.effect == "file") {
        waitFor(step.path.c_str(), [&] { return sizeOf(step.path) >= 0; });
        report("file", clicked);
    } else {
        const xcb_window_t second = waitForMappedWindow(x, clicked + kDeadline, menu);
        if (!second) fail("no second window within the deadline");
        waitFor("painted second window", [&] { return centreIsPainted(x, second); });
        report("window", clicked);
        if (step.effect != "movie") return;
        const ScreenArea area = areaOf(x, second);
        const std::vector<uint32_t> painted = pixelsOnScreen(x, area);
        waitFor("movie in the second window", [&] {
            const std::vector<uint32_t> now = pixelsOnScreen(x, area);
            return differing(painted, now) * 10 >= now.size() && mostlyLight(now);
        });
        report("movie", clicked);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Step> steps;
    std::string quietFile;
    double quietSeconds = 0;
    int i = 1;
    if (i + 2 < argc && std::string(argv[i]) == "--after-quiet") {
        quietFile = argv[i + 1];
        quietSeconds = std::atof(argv[i + 2]);
        i += 3;
    }
    while (i + 2 < argc && std::string(argv[i]) != "--") {
        Step step{std::atoi(argv[i]), std::atoi(argv[i + 1]), argv[i + 2]};
        i += 3;
        if (step.effect == "file" && i < argc) step.path = argv[i++];
        if (step.effect != "change" && step.effect != "window" && step.effect != "movie" &&
            (step.effect != "file" || step.path.empty()))
            fail("unknown effect " + step.effect);
        steps.push_back(step);
    }
    if (i >= argc || std::string(argv[i]) != "--" || i + 1 >= argc || steps.empty()) {
        std::fputs("usage: northwise-click-after-start [--after-quiet FILE SECONDS] X Y EFFECT [PATH]... -- "
                   "COMMAND...\n",
                   stderr);
        return 2;
    }
    std::vector<char*> command(argv + i + 1, argv + argc);
    command.push_back(nullptr);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) fail("no X display");
    watchMappedWindows(x);

    const Clock::time_point start = Clock::now();
    started = fork();
    if (started == 0) {
        setpgid(0, 0);  // so that its helpers end with it
        execvp(command[0], command.data());
        _exit(127);
    }
    setpgid(started, started);
    const xcb_window_t menu = waitForMappedWindow(x, start + kDeadline);
    if (!menu) fail("the command mapped no window");
    waitFor("painted first window", [&] { return centreIsPainted(x, menu); });
    report("first-frame", start);
    if (!quietFile.empty()) {
        long long size = sizeOf(quietFile);
        Clock::time_point grew = Clock::now();
        waitFor("rest of the drive", [&] {
            if (const long long now = sizeOf(quietFile); now != size) {
                size = now;
                grew = Clock::now();
            }
            return millisecondsSince(grew) >= quietSeconds * 1000;
        });
    }
    for (const Step& step : steps) run(x, menu, step);
    endStarted();
    xcb_disconnect(x);
}
