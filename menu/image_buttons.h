// The seven image buttons: a normal picture and its pressed twin in one
// rectangle. The press shows the twin in place of the button; the release
// puts the button back, then its action runs.
#pragma once

#include <span>
#include <string_view>

#include "menu/menu_action.h"
#include "screens/screen_model.h"

namespace northwise {

struct ImageButton {
    std::string_view normal;  // takes the press and the release
    std::string_view twin;    // shown while held
    bool alignsTwin;          // the press also moves the twin onto the button
    MenuAction action;
};

// All seven.
std::span<const ImageButton> imageButtons();
// The button whose normal picture is this element, or null.
const ImageButton* imageButtonFor(std::string_view element);
// The button whose pressed twin is this element, or null.
const ImageButton* imageButtonWithTwin(std::string_view element);

void pressStep(Screen& frmMain, const ImageButton& button);
// Restores the pair; the caller runs the action afterwards.
void releaseStep(Screen& frmMain, const ImageButton& button);

}  // namespace northwise
