// Overview benchmark: time from the click on the overview entry to the
// window's first paint and to the movie's first slide on screen, with the
// player warmed up on idle as the program does it and without (as with
// little memory to spare), against a bare web view loading the same player
// page in a fresh process; page switches and the event loop while the
// player warms up; memory of all the program's processes idle, while the
// movie plays, and after each of 10 open/return cycles. Run under a real X
// server (the web engine draws nothing the benchmark can see offscreen);
// prints figures only.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/overview_stage.h"
#include "bench/process_memory.h"
#include "bench/summary.h"
#include "host/program_path.h"
#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"
#include "menu/main_menu.h"
#include "overview/overview_window.h"

namespace northwise::bench {
namespace {

class BenchHost : public QtHost {
public:
    std::string programFolder() const override { return NORTHWISE_PROGRAM_DIR; }
};

ScreenWindow* overviewWindow(QWidget* menu) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != menu && w->isVisible())
            if (auto* window = dynamic_cast<ScreenWindow*>(w)) return window;
    return nullptr;
}

// The first paint of any widget of a window other than the menu.
class FirstOverviewPaint : public QObject {
public:
    FirstOverviewPaint(QWidget& menu, QElapsedTimer& clock) : menu_(menu), clock_(clock) {
        qApp->installEventFilter(this);
    }
    ~FirstOverviewPaint() override { qApp->removeEventFilter(this); }
    double milliseconds() const { return ms_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (ms_ >= 0 || event->type() != QEvent::Paint || !widget || widget->window() == &menu_) return false;
        qApp->removeEventFilter(this);
        QApplication::sendEvent(widget, event);  // timed once painted, not before
        ms_ = clock_.nsecsElapsed() / 1e6;
        return true;
    }

private:
    QWidget& menu_;
    QElapsedTimer& clock_;
    double ms_ = -1;
};

struct Opening {
    double paintedMs = -1;
    double firstFrameMs = -1;
};

// One opening: clicks the entry, runs `whileOpen` once the slide shows,
// then clicks Return.
Opening openOnce(ScreenWindow& menu, const std::function<void()>& whileOpen) {
    QElapsedTimer clock;
    Opening opening;
    FirstOverviewPaint paint(menu, clock);
    QTimer::singleShot(0, [&] {
        ScreenWindow* overview = nullptr;
        if (!QTest::qWaitFor([&] { return (overview = overviewWindow(&menu)) != nullptr; }, 20000)) return;
        QWidget* movie = overview->childFor("flaOverview");
        if (waitInLoop([&] { return showsSlide(*overview, movie->geometry().intersected(overview->rect())); }, 30000))
            opening.firstFrameMs = clock.nsecsElapsed() / 1e6;
        whileOpen();
        QWidget* button = overview->childFor("cmdReturn");
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    });
    clock.start();
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, QPoint(200 + 109, 95 + 15));
    opening.paintedMs = paint.milliseconds();
    return opening;
}

// From its due time to the end of its repaint: what a user sees of a switch,
// waiting for the event loop included.
struct SwitchClock {
    double longestMs = 0;
    int switches = 0;
    void switchPage(ScreenWindow& menu, const QElapsedTimer& clock, double dueMs) {
        clickElement(menu, switches++ % 2 == 0 ? "Imgflowchartsmall" : "ImgFLOWCHARTBIG");
        menu.repaint();
        longestMs = std::max(longestMs, clock.nsecsElapsed() / 1e6 - dueMs);
    }
};

// The warm-up waits for mouse and keyboard to rest: first pages are
// switched every 40 ms for two seconds, as by a user, then the menu is left
// alone while a 5 ms tick notes the longest the event loop was held (the
// most a click at the worst moment would wait), until the program's memory
// has stopped growing for a second.
void watchWarmUp(ScreenWindow& menu) {
    QElapsedTimer clock;
    clock.start();
    SwitchClock user;
    double due = 40;
    QTimer pageSwitch;
    pageSwitch.setSingleShot(true);
    pageSwitch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pageSwitch, &QTimer::timeout, [&] {
        user.switchPage(menu, clock, due);
        due = clock.nsecsElapsed() / 1e6 + 40;
        pageSwitch.start(40);
    });
    pageSwitch.start(40);
    runFor(2000);
    pageSwitch.stop();
    if (user.switches % 2 == 1) clickElement(menu, "ImgFLOWCHARTBIG");  // back on the page with the entry
    const double restFrom = clock.nsecsElapsed() / 1e6;

    double lastTick = restFrom, longestStall = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        longestStall = std::max(longestStall, now - lastTick - 5);
        lastTick = now;
    });
    tick.start(5);
    long lastKb = 0;
    double steadySince = restFrom;
    waitInLoop(
        [&] {
            const long kb = treeMemory(getpid()).rssKb;
            const double now = clock.nsecsElapsed() / 1e6;
            if (kb > lastKb + 1024) steadySince = now;
            lastKb = std::max(lastKb, kb);
            return now - steadySince > 1000 && now - restFrom > 3000;
        },
        30000, 250);
    std::printf("warm_up_ms %.0f\nwarm_up_longest_stall_ms %.1f\nswitching_longest_switch_ms %.1f\n",
                steadySince - restFrom, longestStall, user.longestMs);
}

// One fresh program: "warm" warms the player up as the program's entry does
// and waits for it; "cold" opens the overview with nothing warmed up.
int child(int argc, char** argv, bool warm) {
    QApplication application(argc, argv);
    BenchHost host;
    MainMenu menu(host);
    Screen& frmMain = menu.load();
    host.showWindow(frmMain, ShowMode::Modeless);
    if (warm) host.warmUpMoviePlayer(frmMain, programFilePath(host.programFolder(), kOverviewMovie));
    ScreenWindow& window = *host.windowOf(frmMain);
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    runFor(300);
    if (warm) watchWarmUp(window);
    const TreeMemory idle = treeMemory(getpid());
    std::printf("idle_rss_kb %ld\nidle_pss_kb %ld\nidle_processes %d\n", idle.rssKb, idle.pssKb, idle.processes);

    TreeMemory peak;
    const Opening first = openOnce(window, [&] {
        for (int i = 0; i < 50; ++i) {  // five seconds of playing
            const TreeMemory now = treeMemory(getpid());
            if (now.rssKb > peak.rssKb) peak = now;
            runFor(100);
        }
    });
    std::printf("painted_ms %.1f\nfirst_frame_ms %.1f\npeak_rss_kb %ld\npeak_pss_kb %ld\npeak_processes %d\n",
                first.paintedMs, first.firstFrameMs, peak.rssKb, peak.pssKb, peak.processes);
    for (int cycle = 1; cycle <= 10 && !warm; ++cycle) {
        if (cycle > 1) openOnce(window, [] { runFor(500); });
        runFor(1000);
        const TreeMemory after = treeMemory(getpid());
        std::printf("cycle %d %ld %ld %d\n", cycle, after.rssKb, after.pssKb, after.processes);
    }
    std::fflush(stdout);
    return 0;
}

QStringList runChild(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(180000);
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

double valueOf(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key + ' ')) return line.section(' ', 1, 1).toDouble();
    return -1;
}

void printSummary(const char* label, const std::vector<double>& values, double scale = 1) {
    const Summary s = summarise(values);
    std::printf("  %-46s %6.0f / %6.0f / %6.0f\n", label, s.min * scale, s.median * scale, s.max * scale);
}

// Optional argument: how many fresh processes of each kind (3 unless given),
// run in turn: cold, warmed up, bare view.
int parent(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::map<QString, std::vector<double>> cold, warm;
    std::vector<double> bareMs;
    QStringList firstRun;
    for (int i = 0; i < runs; ++i) {
        const QStringList coldLines = runChild(QCoreApplication::applicationFilePath(), {"--child", "cold"});
        const QStringList warmLines = runChild(QCoreApplication::applicationFilePath(), {"--child", "warm"});
        if (i == 0) firstRun = coldLines;
        for (const char* key : {"painted_ms", "first_frame_ms", "idle_rss_kb", "idle_pss_kb", "peak_rss_kb"}) {
            cold[key].push_back(valueOf(coldLines, key));
            warm[key].push_back(valueOf(warmLines, key));
        }
        for (const char* key : {"warm_up_ms", "warm_up_longest_stall_ms", "switching_longest_switch_ms"})
            warm[key].push_back(valueOf(warmLines, key));
        bareMs.push_back(valueOf(runChild(NORTHWISE_BARE_VIEW_BENCH, {}), "first_frame_ms"));
    }
    std::printf("overview: min / median / max of %d fresh processes of each kind (-1: never seen)\n", runs);
    std::printf(" click to the overview window's first paint, ms\n");
    printSummary("cold (warm-up skipped)", cold["painted_ms"]);
    printSummary("warmed up on idle", warm["painted_ms"]);
    std::printf(" click to the first slide on screen, ms\n");
    printSummary("cold (warm-up skipped)", cold["first_frame_ms"]);
    printSummary("warmed up on idle", warm["first_frame_ms"]);
    printSummary("bare web view, same page, engine linked", bareMs);
    std::printf("  ratio of medians, warmed up / bare view: %.2f; cold / bare view: %.2f\n",
                summarise(warm["first_frame_ms"]).median / summarise(bareMs).median,
                summarise(cold["first_frame_ms"]).median / summarise(bareMs).median);
    std::printf(" warming up on idle, ms\n");
    printSummary("longest switch, pages switched every 40 ms", warm["switching_longest_switch_ms"]);
    printSummary("longest hold of the event loop once at rest", warm["warm_up_longest_stall_ms"]);
    printSummary("from rest to memory steady", warm["warm_up_ms"]);
    std::printf(" memory of the program's processes, sum of RSS / sum of PSS, MB\n");
    printSummary("idle RSS, nothing warmed up", cold["idle_rss_kb"], 1 / 1024.0);
    printSummary("idle PSS, nothing warmed up", cold["idle_pss_kb"], 1 / 1024.0);
    printSummary("idle RSS, warmed up", warm["idle_rss_kb"], 1 / 1024.0);
    printSummary("idle PSS, warmed up", warm["idle_pss_kb"], 1 / 1024.0);
    printSummary("peak RSS while playing, cold", cold["peak_rss_kb"], 1 / 1024.0);
    printSummary("peak RSS while playing, warmed up", warm["peak_rss_kb"], 1 / 1024.0);
    std::printf(" first cold process: memory after each return, RSS / PSS, MB\n");
    for (const QString& line : firstRun)
        if (line.startsWith("cycle ")) {
            const QStringList f = line.split(' ');
            std::printf("  after return %2d: %.0f / %.0f in %d processes\n", f[1].toInt(), f[2].toDouble() / 1024,
                        f[3].toDouble() / 1024, f[4].toInt());
        }
    return 0;
}

}  // namespace
}  // namespace northwise::bench

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--child")
        return northwise::bench::child(argc, argv, std::string(argv[2]) == "warm");
    return northwise::bench::parent(argc, argv);
}
