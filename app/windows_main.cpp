// The Windows edition's entry: creates the Win32 host, loads the main window
// and runs until the menu ends. It starts from Explorer or the disc's
// autorun, with no command line of its own.
#include "host/win32/only_menu.h"
#include "host/win32/win32_host.h"
#include "menu/main_menu.h"

int main() {
    const northwise::OnlyMenu only;
    if (!only.claimed()) return 0;
    northwise::Win32Host host;
    northwise::MainMenu menu(host);
    northwise::Screen& frmMain = menu.load();
    host.showWindow(frmMain, northwise::ShowMode::Modeless);
    return host.run();
}
