#include "menu/page_routes.h"

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "menu/click_actions.h"
#include "menu/form_load.h"
#include "menu/image_buttons.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

// The main window as Form_Load leaves it; sizes do not matter here.
Screen startScreen() {
    Screen frmMain(mainMenuScreen(), 0.0f, 0.0f);
    fitToDensityAndHideTwins(frmMain, kLayoutTwipsPerPixel);
    return frmMain;
}

bool isShown(const Screen& frmMain, std::string_view element) { return frmMain.isShown(frmMain.element(element)); }

struct Walk {
    Screen frmMain;
    std::vector<PageTrigger> route;
};

// Breadth first over the pages, each step a trigger shown at that point: a
// page's table may leave flags as they were, so what shows depends on the
// way taken. A release or click that shows a page does nothing else to the
// flags.
template <class Wanted>
Walk shortestWalk(const Screen& from, Wanted wanted, std::string_view what) {
    const std::vector<PageTrigger> triggers = pageTriggers();
    std::deque<Walk> open{{from, {}}};
    std::set<Page> reached;
    while (!open.empty()) {
        const Walk walk = std::move(open.front());
        open.pop_front();
        for (const PageTrigger& trigger : triggers) {
            if (reached.count(trigger.page) || !isShown(walk.frmMain, trigger.element)) continue;
            reached.insert(trigger.page);
            Walk next = walk;
            ShowPage(next.frmMain, trigger.page);
            next.route.push_back(trigger);
            if (wanted(trigger.page)) return next;
            open.push_back(std::move(next));
        }
    }
    throw std::logic_error("no trigger leads to " + std::string(what));
}

}  // namespace

std::vector<PageTrigger> pageTriggers() {
    std::vector<PageTrigger> triggers;
    for (const ImageButton& button : imageButtons())
        if (const auto* show = std::get_if<ShowPageAction>(&button.action))
            triggers.push_back({button.normal, true, show->page});
    for (const ClickAction& row : clickActions())
        if (const auto* show = std::get_if<ShowPageAction>(&row.action))
            triggers.push_back({row.element, false, show->page});
    return triggers;
}

// The one page whose table, applied at the start, changes nothing.
Page startPage() {
    const Screen atStart = startScreen();
    for (Page page : kAllPages) {
        bool changes = false;
        for (const PageAssignment& row : pageTable(page))
            changes = changes || atStart.element(row.element).Visible() != row.show;
        if (!changes) return page;
    }
    throw std::logic_error("the window starts on no page");
}

std::vector<PageTrigger> routeFromStart(Page page) {
    if (page == startPage()) return {};
    return shortestWalk(startScreen(), [page](Page reached) { return reached == page; }, pageName(page)).route;
}

std::vector<PageTrigger> tourOfPages() {
    const Page start = startPage();
    std::set<Page> seen{start};
    Walk walk{startScreen(), {}};
    while (seen.size() < std::size(kAllPages)) {
        Walk next = shortestWalk(walk.frmMain, [&](Page page) { return !seen.count(page); }, "a page not yet seen");
        for (const PageTrigger& trigger : next.route) seen.insert(trigger.page);
        walk.route.insert(walk.route.end(), next.route.begin(), next.route.end());
        walk.frmMain = std::move(next.frmMain);
    }
    const Walk back = shortestWalk(walk.frmMain, [&](Page page) { return page == start; }, pageName(start));
    walk.route.insert(walk.route.end(), back.route.begin(), back.route.end());
    return walk.route;
}

}  // namespace northwise
