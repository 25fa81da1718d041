// Cold start to the first painted frame: the menu, with and without the
// movie player's warm-up asked for as the program's entry does (it must
// start only after that frame), against a bare Qt window of the same size,
// each started as a fresh process the same way, alternating, with the
// processor time and peak resident memory of each. The processor
// time barely depends on what else the machine runs, so it shows the menu's
// own cost where the wall time is swamped by a busy machine. Prints figures;
// sets no pass mark.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/summary.h"
#include "host/program_path.h"
#include "host/qt/qt_host.h"
#include "host/qt/qt_toolkit.h"
#include "menu/main_menu.h"
#include "overview/overview_window.h"

namespace {

using northwise::bench::Summary;
using northwise::bench::summarise;

using Clock = std::chrono::steady_clock;

long long nowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// Reports the time of the first finished paint of a window to the parent and
// ends the process.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::Paint) return false;
        window_->removeEventFilter(this);
        QApplication::sendEvent(window_, event);
        const long long started = std::atoll(std::getenv("NORTHWISE_BENCH_STARTED"));
        std::printf("%lld\n", nowMicroseconds() - started);
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    QWidget* window_;
};

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().window()); }
};

int runChild(const std::string& kind, int argc, char** argv) {
    if (kind == "bare") {
        QApplication application(argc, argv);
        BareWindow window;
        window.resize(792, 551);
        FirstPaint probe(&window);
        window.show();
        return QApplication::exec();
    }
    // Started as the program's entry starts it.
    const northwise::QtToolkit toolkit(argc, argv, "northwise-bench-startup");
    northwise::QtHost host;
    northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    FirstPaint probe(host.windowOf(frmMain));
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    if (kind == "menu-warm")
        host.warmUpMoviePlayer(frmMain, northwise::programFilePath(host.programFolder(), northwise::kOverviewMovie));
    return host.run();
}

struct Run {
    double milliseconds;
    double processorMilliseconds;  // user and system, all threads
    double peakMegabytes;
};

double milliseconds(const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; }

Run runOnce(const char* self, const char* kind) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::exit(1);
    const std::string started = std::to_string(nowMicroseconds());
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        setenv("NORTHWISE_BENCH_STARTED", started.c_str(), 1);
        execl(self, self, "--child", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[64] = {};
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got <= 0) {
        std::fprintf(stderr, "%s child reported nothing\n", kind);
        std::exit(1);
    }
    return {std::atoll(buffer) / 1000.0, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            usage.ru_maxrss / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return runChild(argv[2], argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;

    struct Kind {
        const char* name;
        const char* label;
        std::vector<double> times, processor, memory;
    };
    Kind kinds[] = {{"menu", "menu"}, {"menu-warm", "menu, warm-up"}, {"bare", "bare window"}};
    const Kind& bare = kinds[2];
    for (const Kind& kind : kinds) runOnce(argv[0], kind.name);  // warm the file cache for all
    for (int i = 0; i < rounds; ++i)
        for (Kind& kind : kinds) {
            const Run run = runOnce(argv[0], kind.name);
            kind.times.push_back(run.milliseconds);
            kind.processor.push_back(run.processorMilliseconds);
            kind.memory.push_back(run.peakMegabytes);
        }
    std::printf("start to first painted frame, %d rounds (min / median / max)\n", rounds);
    for (const Kind& kind : kinds) {
        const Summary time = summarise(kind.times), cpu = summarise(kind.processor), rss = summarise(kind.memory);
        std::printf("  %-13s %7.1f / %7.1f / %7.1f ms   processor %5.1f / %5.1f / %5.1f ms   peak RSS %6.1f MB\n",
                    kind.label, time.min, time.median, time.max, cpu.min, cpu.median, cpu.max, rss.max);
    }
    const auto median = [](const std::vector<double>& values) { return summarise(values).median; };
    for (const Kind& kind : kinds)
        if (&kind != &bare)
            std::printf(
                "  ratio of medians, %s: time %.2f (target <= 1.1), processor %.2f, memory %.2f (target <= 1.3)\n",
                kind.label, median(kind.times) / median(bare.times), median(kind.processor) / median(bare.processor),
                median(kind.memory) / median(bare.memory));
    return 0;
}
