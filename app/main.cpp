// Program entry: creates the host, loads the main window and runs until the
// menu ends.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "host/program_path.h"
#include "host/qt/qt_host.h"
#include "host/qt/qt_toolkit.h"
#include "host/qt/web_engine_copy.h"
#include "menu/main_menu.h"
#include "overview/overview_window.h"

int main(int argc, char** argv) {
    const northwise::CommandLineResult command =
        northwise::readCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), NORTHWISE_VERSION);
    if (!command.runMenu) {
        std::fputs(command.standardOutput.c_str(), stdout);
        std::fputs(command.standardError.c_str(), stderr);
        return command.exitStatus;
    }
    if (!northwise::displayAvailable()) {
        std::fprintf(stderr,
                     "Northwise: the disc menu needs a graphical desktop session. Open the disc from your "
                     "desktop, or start the menu from a terminal inside it.\n"
                     "(For developers: no DISPLAY or WAYLAND_DISPLAY is set; to run it on a virtual display, "
                     "use: xvfb-run -a %s)\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    northwise::reserveWebEngineCopyVariable();
    const northwise::QtToolkit toolkit(argc, argv, NORTHWISE_APP_ID);
    northwise::QtHost host;
    northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    host.warmUpMoviePlayer(frmMain, northwise::programFilePath(host.programFolder(), northwise::kOverviewMovie));
    return host.run();
}
