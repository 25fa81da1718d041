// Start of a program to its first painted frame, seen from outside on the X
// server: from the fork to the moment the centre of its first mapped window
// is no longer black. Runs two commands alternately (say, the menu from the
// disc and the menu as installed) and prints min/median/max of each; with
// one command, runs that one alone (a script that prepares every run, such as
// a cold start from a simulated drive, runs it once at a time).
//
//   northwise-bench-first-frame RUNS COMMAND_A... [-- COMMAND_B...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/summary.h"
#include "tools/drive/x_frames.h"

namespace {

using namespace northwise::bench;

// Long enough for a cold start from a slow drive.
constexpr int kDeadlineSeconds = 120;

// Milliseconds from the fork to the first painted frame, or -1.
double measure(xcb_connection_t* x, const std::vector<char*>& command) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command.data());
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(kDeadlineSeconds);
    double result = -1;
    if (const xcb_window_t window = waitForMappedWindow(x, deadline)) {
        while (Clock::now() < deadline && !centreIsPainted(x, window)) usleep(500);
        if (Clock::now() < deadline) result = millisecondsSince(start);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    while (auto event = owned(xcb_poll_for_event(x))) {
    }
    return result;
}

void report(const char* name, const std::vector<double>& times) {
    const auto s = northwise::bench::summarise(times);
    std::printf("%-10s start to first painted frame: %.1f / %.1f / %.1f ms (min/median/max of %zu)\n", name, s.min,
                s.median, s.max, times.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> first, second;
    bool past = false;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && !past) past = true;
        else (past ? second : first).push_back(argv[i]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs <= 0 || first.empty() || (past && second.empty())) {
        std::fputs("usage: northwise-bench-first-frame RUNS COMMAND_A... [-- COMMAND_B...]\n", stderr);
        return 2;
    }
    first.push_back(nullptr);
    second.push_back(nullptr);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("northwise-bench-first-frame: no X display\n", stderr);
        return 1;
    }
    watchMappedWindows(x);

    std::vector<double> a, b;
    for (int run = 0; run < runs; ++run) {
        for (auto [command, times] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
            if (command->size() == 1) continue;  // only its closing null: no second command
            const double ms = measure(x, *command);
            if (ms < 0) {
                std::fprintf(stderr, "northwise-bench-first-frame: %s showed no painted window within %d s\n",
                             (*command)[0], kDeadlineSeconds);
                return 1;
            }
            times->push_back(ms);
        }
    }
    report("first:", a);
    if (!b.empty()) {
        report("second:", b);
        std::printf("ratio of medians (first / second): %.2f\n",
                    northwise::bench::summarise(a).median / northwise::bench::summarise(b).median);
    }
    xcb_disconnect(x);
}
