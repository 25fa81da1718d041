// The pictures of the main window that act on a click, and what each does.
// Every other picture is inert: a click on it changes nothing.
#pragma once

#include <span>
#include <string_view>

#include "menu/menu_action.h"

namespace northwise {

struct ClickAction {
    std::string_view element;  // its handler is <element>_Click
    MenuAction action;
};

std::span<const ClickAction> clickActions();
// The action of a click on this element, or null when it is inert.
const ClickAction* clickActionFor(std::string_view element);

}  // namespace northwise
