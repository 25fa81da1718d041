// The browser edition's entry: creates the web host, loads the main window
// and shows it; from then on the page's events drive it, so the host and the
// menu outlive main.
#include "host/web/web_host.h"
#include "menu/main_menu.h"

int main() {
    static northwise::WebHost host;
    static northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    return 0;
}
