// northwise-snapshot DIR: starts the real menu off screen at 96 ppi, walks
// it through its pages with real clicks and writes one PNG per page.
// northwise-snapshot --rectangles: prints where each element of the main
// window can be seen and hit, in client pixels, one "name x y width height"
// line each, for scripts that aim the real pointer at it.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"
#include "menu/main_menu.h"

namespace {

using northwise::clickElement;
using northwise::ScreenWindow;

bool save(ScreenWindow& window, const QDir& folder, const char* page) {
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(page) + QStringLiteral(".png"));
    if (window.grab().save(path)) return true;
    std::fprintf(stderr, "northwise-snapshot: cannot write %s\n", qPrintable(path));
    return false;
}

void printRectangles(const ScreenWindow& window) {
    const northwise::Screen& screen = window.screen();
    for (const northwise::Element& element : screen.elements()) {
        const northwise::PixelRect r = window.layout().visibleRectOf(screen, element);
        std::printf("%.*s %d %d %d %d\n", static_cast<int>(element.name().size()), element.name().data(), r.x, r.y,
                    r.width, r.height);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: northwise-snapshot DIR | --rectangles\n", stderr);
        return EXIT_FAILURE;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (std::strcmp(argv[1], "--rectangles") == 0) {
        northwise::QtHost host;
        northwise::MainMenu menu(host);
        printRectangles(*host.windowOf(menu.load()));
        return EXIT_SUCCESS;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "northwise-snapshot: cannot create %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    northwise::QtHost host;
    northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    ScreenWindow& window = *host.windowOf(frmMain);

    bool ok = save(window, folder, "Presentations");
    clickElement(window, "Imgflowchartsmall");
    ok = save(window, folder, "ProcessFlowchart") && ok;
    clickElement(window, "imgBtnResourceKit");
    ok = save(window, folder, "ResourceKit") && ok;
    clickElement(window, "ImgProduction");
    ok = save(window, folder, "ProductionCredits") && ok;
    clickElement(window, "imgBtnContact");
    ok = save(window, folder, "Contact") && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
