// What the main window's pictures say, in words, for assistive technology:
// one row per picture whose tooltip does not already name what it shows.
// Constant data beside the screen definition; menu/ decides the roles.
#pragma once

#include <string_view>

namespace northwise {

struct SpokenName {
    std::string_view element;
    std::string_view name;
    bool heading;  // the picture is a page's or a panel's heading
};

// The row of this element, or null: then its tooltip names it, or it shows
// nothing worth saying.
const SpokenName* spokenNameFor(std::string_view element);

}  // namespace northwise
