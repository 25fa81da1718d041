// The main window's five pages: constant show/hide tables over named
// elements, and ShowPage, which applies one. Nothing records which page is
// showing; the page is whatever the last table left behind.
#pragma once

#include <span>
#include <string_view>

#include "screens/screen_model.h"

namespace northwise {

enum class Page { Presentations, ResourceKit, Contact, ProductionCredits, ProcessFlowchart };
inline constexpr Page kAllPages[]{Page::Presentations, Page::ResourceKit, Page::Contact, Page::ProductionCredits,
                                  Page::ProcessFlowchart};

// The page's name as spelled here, for file names, scripts and messages.
std::string_view pageName(Page page);

struct PageAssignment {
    std::string_view element;
    bool show;
};

using PageTable = std::span<const PageAssignment>;

PageTable pageTable(Page page);

void ShowPage(Screen& frmMain, Page page);

}  // namespace northwise
