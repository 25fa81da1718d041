#include "menu/image_buttons.h"

#include <array>

#include "menu/links.h"

namespace northwise {
namespace {

// Handlers: <normal>_MouseDown runs pressStep, <normal>_MouseUp runs
// releaseStep and then the action.
const std::array kImageButtons{
    //          normal                twin                   aligns  action
    ImageButton{"imgBtnPresentaions", "imgBtnPresentaions1", true, ShowPageAction{Page::Presentations}},
    ImageButton{"imgBtnResourceKit",  "imgBtnResourceKit1",  true, ShowPageAction{Page::ResourceKit}},
    ImageButton{"imgBtnUpgrade",      "imgBtnUpgrade1",      true, OpenWebPageAction{VendorWebHost, "/demoupgrade.htm"}},
    ImageButton{"imgBtnSpOffer",      "imgBtnSpOffer1",      true, OpenWebPageAction{VendorWebHost, "/offers"}},
    ImageButton{"imgBtnContact",      "imgBtnContact1",      true, ShowPageAction{Page::Contact}},
    ImageButton{"imgBtnQuit",         "imgBtnQuit1",         true, CloseWindowAction{}},
    ImageButton{"ImgBtnPrint",        "Imgbtnprintdown",     false, PrintWindowAction{}},
};

}  // namespace

std::span<const ImageButton> imageButtons() { return kImageButtons; }

const ImageButton* imageButtonFor(std::string_view element) {
    for (const ImageButton& button : kImageButtons)
        if (button.normal == element) return &button;
    return nullptr;
}

const ImageButton* imageButtonWithTwin(std::string_view element) {
    for (const ImageButton& button : kImageButtons)
        if (button.twin == element) return &button;
    return nullptr;
}

void pressStep(Screen& frmMain, const ImageButton& button) {
    Element& normal = frmMain.element(button.normal);
    Element& twin = frmMain.element(button.twin);
    twin.setVisible(true);
    normal.setVisible(false);
    if (button.alignsTwin) {
        twin.setLeft(normal.Left());
        twin.setTop(normal.Top());
    }
}

void releaseStep(Screen& frmMain, const ImageButton& button) {
    frmMain.element(button.normal).setVisible(true);
    frmMain.element(button.twin).setVisible(false);
}

}  // namespace northwise
