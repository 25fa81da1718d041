// The page graph: every trigger, from every page it can be used on, leads to
// exactly its page; the buttons never move or hide.
#include <functional>

#include "menu/pages.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

struct PageCase {
    const char* name;
    const NameSet* visible;
    // How a user reaches the page from the start.
    std::function<void(LoadedMenu&)> reach;
};

void reachPresentations(LoadedMenu&) {}
void reachResourceKit(LoadedMenu& f) { f.pressAndRelease("imgBtnResourceKit"); }
void reachContact(LoadedMenu& f) { f.pressAndRelease("imgBtnContact"); }
void reachProductionCredits(LoadedMenu& f) {
    f.pressAndRelease("imgBtnResourceKit");
    f.host.click(f.frmMain, "ImgProduction");
}
void reachProcessFlowchart(LoadedMenu& f) { f.host.click(f.frmMain, "Imgflowchartsmall"); }

const PageCase kPages[]{
    {"Presentations", &kPresentationsPage, reachPresentations},
    {"ResourceKit", &kResourceKitPage, reachResourceKit},
    {"Contact", &kContactPage, reachContact},
    {"ProductionCredits", &kProductionCreditsPage, reachProductionCredits},
    {"ProcessFlowchart", &kProcessFlowchartPage, reachProcessFlowchart},
};

struct Trigger {
    const char* element;
    bool isButton;  // acts on release, else on click
    const NameSet* leadsTo;
};

const Trigger kTriggers[]{
    {"imgBtnPresentaions", true, &kPresentationsPage}, {"ImgFLOWCHARTBIG", false, &kPresentationsPage},
    {"imgBtnResourceKit", true, &kResourceKitPage},    {"imgBtnContact", true, &kContactPage},
    {"ImgProduction", false, &kProductionCreditsPage}, {"Imgflowchartsmall", false, &kProcessFlowchartPage},
};

TEST(PageGraph, EachPageShowsExactlyItsElements) {
    for (const PageCase& page : kPages) {
        LoadedMenu fresh;
        page.reach(fresh);
        EXPECT_EQ(shownElements(fresh.frmMain), withButtons(*page.visible)) << page.name;
    }
}

TEST(PageGraph, EveryVisibleTriggerLeadsToItsPage) {
    for (const PageCase& from : kPages) {
        for (const Trigger& trigger : kTriggers) {
            LoadedMenu f;
            from.reach(f);
            if (!f.frmMain.isShown(f.frmMain.element(trigger.element))) continue;
            SCOPED_TRACE(std::string(trigger.element) + " from " + from.name);
            if (trigger.isButton)
                f.pressAndRelease(trigger.element);
            else
                f.host.click(f.frmMain, trigger.element);
            EXPECT_EQ(shownElements(f.frmMain), withButtons(*trigger.leadsTo));
            for (const std::string& button : kButtons) {
                const Element& element = f.frmMain.element(button);
                EXPECT_EQ(element.Left(), element.definition().rect.left) << button;
                EXPECT_EQ(element.Top(), element.definition().rect.top) << button;
            }
        }
    }
}

TEST(PageGraph, TriggersReachableOnlyWhereTheirElementShows) {
    LoadedMenu f;
    f.host.click(f.frmMain, "ImgProduction");  // inside the hidden Frame4
    f.host.click(f.frmMain, "ImgFLOWCHARTBIG");
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
}

TEST(PageGraph, PresentationsIsTheSameByButtonByFlowchartAndAtStart) {
    LoadedMenu atStart, byButton, byFlowchart;
    byButton.pressAndRelease("imgBtnContact");
    byButton.pressAndRelease("imgBtnPresentaions");
    byFlowchart.host.click(byFlowchart.frmMain, "Imgflowchartsmall");
    byFlowchart.host.click(byFlowchart.frmMain, "ImgFLOWCHARTBIG");
    for (LoadedMenu* f : {&atStart, &byButton, &byFlowchart}) {
        NameSet visibleFlags;
        for (const Element& element : f->frmMain.elements())
            if (element.Visible()) visibleFlags.emplace(element.name());
        EXPECT_EQ(shownElements(f->frmMain), withButtons(kPresentationsPage));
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
        for (const char* name : {"ImgPFHeading", "ImgFLOWCHARTBIG", "ImgBtnPrint"})
            EXPECT_FALSE(f.frmMain.element(name).Visible()) << name << " after " << button;
    }
}

TEST(PageTables, NameTheRowsOfTheMatrix) {
    EXPECT_EQ(pageTable(Page::Presentations).size(), 38u);
    EXPECT_EQ(pageTable(Page::ResourceKit).size(), 38u);
    EXPECT_EQ(pageTable(Page::Contact).size(), 38u);
    EXPECT_EQ(pageTable(Page::ProductionCredits).size(), 37u);
    EXPECT_EQ(pageTable(Page::ProcessFlowchart).size(), 12u);
    for (const PageAssignment& row : pageTable(Page::ProcessFlowchart))
        EXPECT_EQ(row.show, kProcessFlowchartPage.count(std::string(row.element)) == 1) << row.element;
}

TEST(PageTables, NoTableTouchesAButtonOrAPanelEntry) {
    for (Page page : {Page::Presentations, Page::ResourceKit, Page::Contact, Page::ProductionCredits,
                      Page::ProcessFlowchart}) {
        LoadedMenu f;
        for (const PageAssignment& row : pageTable(page)) {
            EXPECT_EQ(kButtons.count(std::string(row.element)), 0u) << row.element;
            EXPECT_TRUE(f.frmMain.element(row.element).container().empty()) << row.element;
        }
    }
}

}  // namespace
}  // namespace northwise::testing
