// What a release or click on the main window does, as data: the image
// buttons and the clickable pictures name one of these.
#pragma once

#include <string_view>
#include <variant>

#include "menu/pages.h"

namespace northwise {

struct ShowPageAction { Page page; };
// A document beside the program, named with a leading backslash.
struct OpenDocumentAction { std::string_view name; };
struct OpenWebPageAction { std::string_view host; std::string_view path; };
struct OpenMailAction { std::string_view mailbox; };
struct PrintWindowAction {};
struct CloseWindowAction {};
struct OpenOverviewAction {};

using MenuAction = std::variant<ShowPageAction, OpenDocumentAction, OpenWebPageAction, OpenMailAction,
                                PrintWindowAction, CloseWindowAction, OpenOverviewAction>;

}  // namespace northwise
