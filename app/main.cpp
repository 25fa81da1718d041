// Program entry: creates the host, loads the main window and runs until the
// menu ends.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/display_check.h"
#include "host/qt/pictures.h"
#include "host/qt/qt_host.h"
#include "menu/main_menu.h"
#include "screens/main_menu_screen.h"

int main(int argc, char** argv) {
    if (!northwise::displayAvailable()) {
        std::fprintf(stderr,
                     "Northwise: the disc menu needs a graphical desktop session. Open the disc from your "
                     "desktop, or start the menu from a terminal inside it.\n"
                     "(For developers: no DISPLAY or WAYLAND_DISPLAY is set; to run it on a virtual display, "
                     "use: xvfb-run -a %s)\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    northwise::startDecodingOpeningPictures(northwise::mainMenuScreen());
    QApplication application(argc, argv);
    northwise::QtHost host;
    northwise::MainMenu menu(host);
    host.showWindow(menu.load(), northwise::ShowMode::Modeless);
    return host.run();
}
