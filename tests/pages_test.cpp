// The page graph: every trigger, from every page it can be used on, leads to
// exactly its page; the buttons never move or hide.
#include <set>

#include "menu/pages.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

std::string nameOf(Page page) { return std::string(pageName(page)); }

// Each page gets a newly loaded menu, so elements left showing by one page can't affect the check
// of the next.
TEST(PageGraph, EachPageShowsExactlyItsElements) {
    for (Page page : kAllPages) {
        LoadedMenu fresh;
        fresh.reach(page);
        EXPECT_EQ(shownElements(fresh.frmMain), withButtons(contentsOf(page))) << nameOf(page);
    }
}

// Tries each pair of starting page and trigger on its own menu, because following a trigger
// changes the page the next one would start from.
TEST(PageGraph, EveryVisibleTriggerLeadsToItsPage) {
    for (Page from : kAllPages) {
        for (const PageTrigger& trigger : pageTriggers()) {
            LoadedMenu f;
            f.reach(from);
            // Asks isShown rather than Visible, since an element's own flag can be set while the
            // frame around it is hidden. Triggers that the starting page doesn't show are skipped.
            if (!f.frmMain.isShown(f.frmMain.element(trigger.element))) continue;
            SCOPED_TRACE(std::string(trigger.element) + " from " + nameOf(from));
            f.follow(trigger);
            EXPECT_EQ(shownElements(f.frmMain), withButtons(contentsOf(trigger.page)));
            for (const std::string& button : kButtons) {
                const Element& element = f.frmMain.element(button);
                EXPECT_EQ(element.Left(), element.definition().rect.left) << button;
                EXPECT_EQ(element.Top(), element.definition().rect.top) << button;
            }
        }
    }
}

// The snapshot tool and the scripts walk this tour and name what they see
// by its pages.
TEST(PageGraph, TheTourShowsEveryPageAsItSaysAndEndsWhereItStarted) {
    // One menu is used for the whole tour, so each step starts from the state the previous one
    // left. The start page counts as seen before any trigger is followed.
    LoadedMenu f;
    std::set<Page> seen{startPage()};
    EXPECT_EQ(shownElements(f.frmMain), withButtons(contentsOf(startPage()))) << "at the start";
    const std::vector<PageTrigger> tour = tourOfPages();
    for (const PageTrigger& trigger : tour) {
        // Stops the test at once, as the later steps would begin from the wrong page.
        ASSERT_TRUE(f.frmMain.isShown(f.frmMain.element(trigger.element))) << trigger.element << " is not shown";
        f.follow(trigger);
        EXPECT_EQ(shownElements(f.frmMain), withButtons(contentsOf(trigger.page))) << "after " << trigger.element;
        seen.insert(trigger.page);
    }
    // A set keeps one entry per page, so returning to a page adds nothing and the sizes match only
    // if the tour reaches them all.
    EXPECT_EQ(seen.size(), std::size(kAllPages));
    // Must come before back(), which is undefined on an empty vector.
    ASSERT_FALSE(tour.empty());
    EXPECT_EQ(tour.back().page, startPage());
}

// Neither element shows on the start page, so both clicks must leave the menu there.
TEST(PageGraph, TriggersReachableOnlyWhereTheirElementShows) {
    LoadedMenu f;
    f.host.click(f.frmMain, "ImgProduction");  // inside the hidden Frame4
    f.host.click(f.frmMain, "ImgFLOWCHARTBIG");
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
}

// Compares the raw Visible flags as well as what is shown, because a hidden frame can mask a flag
// that differs and would matter later.
TEST(PageGraph, PresentationsIsTheSameByButtonByFlowchartAndAtStart) {
    LoadedMenu atStart, byButton, byFlowchart;
    // Goes to another page first, so that the second press has a change to make.
    byButton.pressAndRelease("imgBtnContact");
    byButton.pressAndRelease("imgBtnPresentaions");
    byFlowchart.host.click(byFlowchart.frmMain, "Imgflowchartsmall");
    byFlowchart.host.click(byFlowchart.frmMain, "ImgFLOWCHARTBIG");
    for (LoadedMenu* f : {&atStart, &byButton, &byFlowchart}) {
        NameSet visibleFlags;
        for (const Element& element : f->frmMain.elements())
            if (element.Visible()) visibleFlags.emplace(element.name());
        EXPECT_EQ(shownElements(f->frmMain), withButtons(kPresentationsPage));
        // The lambda is called on the spot to collect the flags of the untouched menu, which is
        // the reference for all three.
        EXPECT_EQ(visibleFlags, [&] {
            NameSet flags;
            for (const Element& element : atStart.frmMain.elements())
                if (element.Visible()) flags.emplace(element.name());
            return flags;
        }());
    }
}

TEST(PageGraph, LeavingTheFlowchartHidesItsThreeElements) {
    for (const char* button : {"imgBtnResourceKit", "imgBtnContact"}) {
        LoadedMenu f;
        f.host.click(f.frmMain, "Imgflowchartsmall");
        f.pressAndRelease(button);
        // Checks each element's own flag, which is stricter than its not being shown.
        for (const char* name : {"ImgPFHeading", "ImgFLOWCHARTBIG", "ImgBtnPrint"})
            EXPECT_FALSE(f.frmMain.element(name).Visible()) << name << " after " << button;
    }
}

// It names fewer rows than the others: the ones it leaves out keep their
// flags, which the page graph above shows to be hidden already.
TEST(PageTables, TheFlowchartTableShowsExactlyItsPage) {
    // Only the rows present are checked: each must show its element if the page's set holds it and
    // hide it otherwise.
    for (const PageAssignment& row : pageTable(Page::ProcessFlowchart))
        EXPECT_EQ(row.show, kProcessFlowchartPage.count(std::string(row.element)) == 1) << row.element;
}

// The buttons belong to every page, and entries inside a frame appear and vanish with it, so a
// table may name only elements that have no container. The menu is loaded just to look the
// container up.
TEST(PageTables, NoTableTouchesAButtonOrAPanelEntry) {
    for (Page page : kAllPages) {
        LoadedMenu f;
        for (const PageAssignment& row : pageTable(page)) {
            EXPECT_EQ(kButtons.count(std::string(row.element)), 0u) << row.element;
            EXPECT_TRUE(f.frmMain.element(row.element).container().empty()) << row.element;
        }
    }
}

}  // namespace
}  // namespace northwise::testing
