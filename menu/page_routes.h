// How each page is reached, read from the image buttons' and the clickable
// pictures' tables: which release or click shows which page, the fewest of
// them from the start to a page, and one walk through every page. The
// tests, the snapshot tool and, through it, the scripts follow these, so no
// second list of triggers exists.
#pragma once

#include <vector>

#include "menu/pages.h"

namespace northwise {

struct PageTrigger {
    std::string_view element;
    bool isImageButton;  // shows the page on release after a press, else on click
    Page page;
};

std::vector<PageTrigger> pageTriggers();

// The page Form_Load leaves showing.
Page startPage();

// From the start to this page, each trigger shown when its turn comes;
// empty for the start page.
std::vector<PageTrigger> routeFromStart(Page page);

// From the start through every page and back to the start, each trigger
// shown when its turn comes.
std::vector<PageTrigger> tourOfPages();

}  // namespace northwise
