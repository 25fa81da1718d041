// Overview benchmark: time from the click on the overview entry to the
// movie's first slide on screen, against a bare web view loading the same
// player page in a fresh process; memory of all the program's processes
// while the movie plays; and memory after each of 10 open/return cycles.
// Run under a display (or QT_QPA_PLATFORM=offscreen); prints figures only.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/overview_stage.h"
#include "bench/process_memory.h"
#include "bench/summary.h"
#include "host/qt/qt_host.h"
#include "menu/main_menu.h"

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

// One opening: clicks the entry, runs `whileOpen` once the slide shows,
// then clicks Return. Gives the milliseconds from click to slide.
double openOnce(ScreenWindow& menu, const std::function<void()>& whileOpen) {
    QElapsedTimer clock;
    double firstFrameMs = -1;
    QTimer::singleShot(0, [&] {
        ScreenWindow* overview = nullptr;
        if (!QTest::qWaitFor([&] { return (overview = overviewWindow(&menu)) != nullptr; }, 20000)) return;
        QWidget* movie = overview->childFor("flaOverview");
        if (waitInLoop([&] { return showsSlide(*overview, movie->geometry().intersected(overview->rect())); }, 30000))
            firstFrameMs = clock.nsecsElapsed() / 1e6;
        whileOpen();
        QWidget* button = overview->childFor("cmdReturn");
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    });
    clock.start();
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, QPoint(200 + 109, 95 + 15));
    return firstFrameMs;
}

int child(int argc, char** argv) {
    QApplication application(argc, argv);
    BenchHost host;
    MainMenu menu(host);
    Screen& frmMain = menu.load();
    host.showWindow(frmMain, ShowMode::Modeless);
    ScreenWindow& window = *host.windowOf(frmMain);
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(300);
    std::printf("before_rss_kb %ld\n", treeMemory(getpid()).rssKb);

    TreeMemory peak;
    const double first = openOnce(window, [&] {
        for (int i = 0; i < 50; ++i) {  // five seconds of playing
            const TreeMemory now = treeMemory(getpid());
            if (now.rssKb > peak.rssKb) peak = now;
            runFor(100);
        }
    });
    std::printf("first_frame_ms %.1f\npeak_rss_kb %ld\npeak_pss_kb %ld\npeak_processes %d\n", first, peak.rssKb,
                peak.pssKb, peak.processes);
    for (int cycle = 1; cycle <= 10; ++cycle) {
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

// Optional argument: how many fresh processes of each kind (3 unless given).
int parent(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<double> menuMs, bareMs;
    QStringList firstRun;
    for (int i = 0; i < runs; ++i) {
        const QStringList menuLines = runChild(QCoreApplication::applicationFilePath(), {"--child"});
        if (i == 0) firstRun = menuLines;
        menuMs.push_back(valueOf(menuLines, "first_frame_ms"));
        bareMs.push_back(valueOf(runChild(NORTHWISE_BARE_VIEW_BENCH, {}), "first_frame_ms"));
    }
    const Summary menuSummary = summarise(menuMs), bareSummary = summarise(bareMs);
    std::printf("overview: click to first slide on screen, ms (min/median/max of %d fresh processes)\n", runs);
    std::printf("  menu, player module loaded at the click: %.0f / %.0f / %.0f\n", menuSummary.min, menuSummary.median,
                menuSummary.max);
    std::printf("  bare web view, same page, engine linked: %.0f / %.0f / %.0f\n", bareSummary.min,
                bareSummary.median, bareSummary.max);
    std::printf("  ratio of medians: %.2f (target at most 1.1)\n", menuSummary.median / bareSummary.median);
    std::printf("overview: memory of the program's processes (sum of RSS / sum of PSS, MB)\n");
    std::printf("  menu alone before the first opening: %.0f RSS\n", valueOf(firstRun, "before_rss_kb") / 1024);
    std::printf("  peak while playing: %.0f / %.0f in %d processes\n", valueOf(firstRun, "peak_rss_kb") / 1024,
                valueOf(firstRun, "peak_pss_kb") / 1024, int(valueOf(firstRun, "peak_processes")));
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
    if (argc > 1 && std::string(argv[1]) == "--child") return northwise::bench::child(argc, argv);
    return northwise::bench::parent(argc, argv);
}
