// Page switching on the real Qt host: from the trigger to the end of the
// repaint it causes, beside a bare repaint of the same window. With --once it
// makes a single switch for counting instructions under callgrind.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/summary.h"
#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"
#include "menu/main_menu.h"

namespace {

using northwise::bench::Summary;
using northwise::bench::summarise;

using northwise::ScreenWindow;
using Clock = std::chrono::steady_clock;

struct Switch {
    const char* name;
    const char* trigger;
};

// A round trip through every page, each reached by its real trigger.
const Switch kSwitches[]{
    {"Presentations -> ProcessFlowchart", "Imgflowchartsmall"},
    {"ProcessFlowchart -> Presentations", "ImgFLOWCHARTBIG"},
    {"Presentations -> ResourceKit", "imgBtnResourceKit"},
    {"ResourceKit -> ProductionCredits", "ImgProduction"},
    {"ProductionCredits -> Contact", "imgBtnContact"},
    {"Contact -> Presentations", "imgBtnPresentaions"},
};

__attribute__((noinline)) void switchPageOnce(ScreenWindow& window, const char* element) {
    northwise::clickElement(window, element);
    window.repaint();
}

// The one switch callgrind counts, made once every page has been seen.
__attribute__((noinline)) void countedSwitch(ScreenWindow& window, const char* element) {
    switchPageOnce(window, element);
}

double millisecondsOf(const auto& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    QApplication application(argc, argv);
    northwise::QtHost host;
    northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    ScreenWindow& window = *host.windowOf(frmMain);
    QApplication::processEvents();

    std::vector<double> firstTime;
    for (const Switch& s : kSwitches) firstTime.push_back(millisecondsOf([&] { switchPageOnce(window, s.trigger); }));
    if (once) {
        countedSwitch(window, kSwitches[0].trigger);
        return 0;
    }

    // Each switch is set beside a bare repaint of the page it leads to, so a
    // page with more pictures is not charged for them as switching cost.
    const int rounds = 300;
    std::vector<std::vector<double>> switches(std::size(kSwitches)), repaints(std::size(kSwitches));
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < std::size(kSwitches); ++i) {
            switches[i].push_back(millisecondsOf([&] { switchPageOnce(window, kSwitches[i].trigger); }));
            repaints[i].push_back(millisecondsOf([&] { window.repaint(); }));
        }
    }
    std::printf("trigger to end of repaint beside a bare repaint of the same page, %d rounds\n"
                "(min / median / max, ms; the first switch to a page also decodes its pictures)\n",
                rounds);
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        const Summary s = summarise(switches[i]);
        const Summary bare = summarise(repaints[i]);
        std::printf("  %-34s switch %6.3f / %6.3f / %6.3f  bare %6.3f  ratio %.2f  first %.3f\n", kSwitches[i].name,
                    s.min, s.median, s.max, bare.median, s.median / bare.median, firstTime[i]);
    }
    return 0;
}
