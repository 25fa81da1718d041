// The main window's handlers: start-up, the image buttons' press and
// release, clicks on pictures, and the Escape key. The tables in
// image_buttons and click_actions say what each element does; this class
// only runs them.
#pragma once

#include "host/host_platform.h"
#include "menu/menu_action.h"

namespace northwise {

class MainMenu : public WindowHandlers {
public:
    explicit MainMenu(HostPlatform& host) : host_(host) {}

    // Loads frmMain through the host; Form_Load runs before it returns.
    Screen& load();

    void Form_Load(Screen& frmMain) override;
    void Form_KeyDown(Screen& frmMain, int keyCode) override;
    void mouseDown(Screen& frmMain, Element& element, const MouseEvent& event) override;
    void mouseUp(Screen& frmMain, Element& element, const MouseEvent& event) override;
    void click(Screen& frmMain, Element& element) override;
    void pressLost(Screen& frmMain, Element& element) override;
    ElementAccess access(const Screen& frmMain, const Element& element) const override;
    bool isPageGroup(int group) const override;

private:
    void run(Screen& frmMain, const MenuAction& action);
    void printDiscardingErrors(const Screen& frmMain);

    HostPlatform& host_;
};

}  // namespace northwise
