#include "menu/main_menu.h"

#include "menu/click_actions.h"
#include "menu/element_access.h"
#include "menu/form_load.h"
#include "menu/image_buttons.h"
#include "host/program_path.h"
#include "host/virtual_keys.h"
#include "menu/links.h"
#include "overview/overview_window.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without aggregate deduction (Emscripten's clang).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

Screen& MainMenu::load() { return host_.loadWindow(mainMenuScreen(), *this); }

void MainMenu::Form_Load(Screen& frmMain) { fitToDensityAndHideTwins(frmMain, host_.twipsPerPixel()); }

void MainMenu::Form_KeyDown(Screen&, int keyCode) {
    if (keyCode == vk::Escape) host_.endProgram();
}

void MainMenu::mouseDown(Screen& frmMain, Element& element, const MouseEvent&) {
    if (const ImageButton* button = imageButtonFor(element.name())) pressStep(frmMain, *button);
}

void MainMenu::mouseUp(Screen& frmMain, Element& element, const MouseEvent&) {
    if (const ImageButton* button = imageButtonFor(element.name())) {
        releaseStep(frmMain, *button);
        run(frmMain, button->action);
    }
}

void MainMenu::click(Screen& frmMain, Element& element) {
    if (const ClickAction* row = clickActionFor(element.name())) run(frmMain, row->action);
}

// A lost press must not leave the button stuck down, nor act as a release.
void MainMenu::pressLost(Screen& frmMain, Element& element) {
    if (const ImageButton* button = imageButtonFor(element.name())) releaseStep(frmMain, *button);
}

ElementAccess MainMenu::access(const Screen& frmMain, const Element& element) const {
    return mainMenuAccess(frmMain, element);
}

bool MainMenu::isPageGroup(int group) const { return group != kEveryPageGroup; }

// Whatever goes wrong with the printer, the menu stays as it was and says
// nothing.
void MainMenu::printDiscardingErrors(const Screen& frmMain) {
    try {
        (void)host_.printWindow(frmMain);
    } catch (...) {
    }
}

void MainMenu::run(Screen& frmMain, const MenuAction& action) {
    std::visit(Overloaded{
                   [&](const ShowPageAction& a) { ShowPage(frmMain, a.page); },
                   [&](const OpenDocumentAction& a) {
                       host_.OpenWithShell(programFilePath(host_.programFolder(), a.name));
                   },
                   [&](const OpenWebPageAction& a) { host_.OpenWithShell(webAddress(a)); },
                   [&](const OpenMailAction& a) { host_.OpenWithShell(mailAddress(a)); },
                   [&](const PrintWindowAction&) { printDiscardingErrors(frmMain); },
                   [&](const CloseWindowAction&) { host_.unloadWindow(frmMain); },
                   [&](const OpenOverviewAction&) { Imagelbloverview_Click(host_); },
               },
               action);
}

}  // namespace northwise
