// The main menu loaded and shown on a real Qt host, for the tests that need
// its window. Host may be QtHost or a test's subclass of it.
#pragma once

#include "host/qt/qt_host.h"
#include "menu/main_menu.h"

namespace northwise::testing {

template <class Host = QtHost>
struct ShownMenu {
    Host host;
    MainMenu menu{host};
    Screen& frmMain = menu.load();
    ScreenWindow& window = [this]() -> ScreenWindow& {
        host.showWindow(frmMain, ShowMode::Modeless);
        return *host.windowOf(frmMain);
    }();
};

}  // namespace northwise::testing
