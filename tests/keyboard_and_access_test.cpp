// How the main window is offered to assistive technology and the keyboard:
// every picture that acts is a named button or link, the entries that do
// nothing are marked unavailable, Tab walks each page in a sensible order,
// and Space, Return and the assistive Press do exactly what a click does.
#include <algorithm>
#include <functional>

#include "host/virtual_keys.h"
#include "menu/click_actions.h"
#include "menu/element_access.h"
#include "menu/image_buttons.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

struct AccessCase {
    const char* element;
    ElementRole role;
    const char* name;
    const char* description;
    int group;
};

const AccessCase kAccess[]{
    {"imgBtnContact", ElementRole::Button, "Contact", "", kEveryPageGroup},
    {"imgBtnContact1", ElementRole::None, "", "", 0},
    {"Frame4", ElementRole::None, "", "", 0},
    {"ImgBtnPrint", ElementRole::Button, "Print", "", kPageGroup},
    {"Imgbtnprintdown", ElementRole::None, "", "", 0},
    {"Imgflowchartsmall", ElementRole::Button, "Process Flowchart, small", "Click to Enlarge", kPageGroup},
    {"Imagelbloverview", ElementRole::Button, "Northwise Overview",
     "Presentation for the Team Leader providing an overview of the components of Northwise.", kPageGroup},
    {"ImgProduction", ElementRole::Button, "Production Credits", "", kFirstPanelGroup + 3},
    {"ImgEndUser", ElementRole::Link, "License Agreement", "", kFirstPanelGroup + 3},
    {"ImgSalesCom", ElementRole::Link, "sales@northwise.example", "", kPageGroup},
    {"ImgVWI", ElementRole::Unavailable, "Workshop Invitation", "Available in Gold Edition.", kFirstPanelGroup + 1},
    {"Imglblpintro", ElementRole::Unavailable, "Introduction to the Process",
     "Available in Bronze, Silver and Gold Editions.", kPageGroup},
    {"Imgpreh", ElementRole::Heading, "Presentations", "", kPageGroup},
    {"ImgMSCHeading", ElementRole::Heading, "Mission Statement Creation", "", kPageGroup},
    {"Imgsaleslabel", ElementRole::Text, "Sales:", "", kPageGroup},
    {"Imgluminatext", ElementRole::Text,
     "Training and consulting in personnel development and change management", "", kPageGroup},
};

TEST(Access, EachPictureIsOfferedAsWhatItIs) {
    LoadedMenu f;
    for (const AccessCase& c : kAccess) {
        const ElementAccess access = f.menu.access(f.frmMain, f.frmMain.element(c.element));
        EXPECT_EQ(access.role, c.role) << c.element;
        if (c.role == ElementRole::None) continue;
        EXPECT_EQ(access.name, c.name) << c.element;
        EXPECT_EQ(access.description, c.description) << c.element;
        EXPECT_EQ(access.group, c.group) << c.element;
    }
}

// A picture that acts must be reachable; one that shows a tooltip or words
// must be named; a pressed twin is never offered beside its button.
TEST(Access, EveryPictureThatActsOrSpeaksIsNamedAndEveryActionReachable) {
    LoadedMenu f;
    for (const Element& element : f.frmMain.elements()) {
        const ElementAccess access = f.menu.access(f.frmMain, element);
        const std::string name(element.name());
        if (imageButtonWithTwin(name)) {
            EXPECT_EQ(access.role, ElementRole::None) << name;
            continue;
        }
        if (imageButtonFor(name) || clickActionFor(name)) {
            EXPECT_TRUE(access.actionable()) << name;
        }
        if (!element.definition().tooltip.empty()) {
            EXPECT_NE(access.role, ElementRole::None) << name;
        }
        if (access.role != ElementRole::None) {
            EXPECT_FALSE(access.name.empty()) << name;
        }
    }
}

std::vector<std::string> tabWalk(LoadedMenu& f) {
    std::vector<std::string> walk;
    for (;;) {
        f.host.key(f.frmMain, vk::Tab);
        const std::string focused = f.host.focused(f.frmMain);
        if (focused.empty() || (!walk.empty() && focused == walk.front())) return walk;
        walk.push_back(focused);
        if (walk.size() > 60) return walk;
    }
}

struct WalkCase {
    const char* page;
    std::vector<std::string> reach;  // clicks from the start page
    std::vector<std::string> entries;  // after the six buttons
};

const std::vector<std::string> kButtonOrder{"imgBtnPresentaions", "imgBtnResourceKit", "imgBtnUpgrade",
                                            "imgBtnSpOffer",      "imgBtnContact",     "imgBtnQuit"};

TEST(Keyboard, TabWalksTheButtonsThenThePageInReadingOrder) {
    const WalkCase cases[]{
        {"Presentations", {}, {"Imagelbloverview", "Imgflowchartsmall"}},
        {"ResourceKit", {"imgBtnResourceKit"}, {"ImgREAD", "ImgProduction", "ImgEndUser"}},
        {"Contact", {"imgBtnContact"}, {"ImgSPCOM", "ImgEmailCom", "ImgSalesCom"}},
        {"ProductionCredits",
         {"imgBtnResourceKit", "ImgProduction"},
         {"ImgLumina", "Imgkvxheading", "Imgquillheading", "ImgHarborheading"}},
        {"ProcessFlowchart", {"Imgflowchartsmall"}, {"ImgFLOWCHARTBIG", "ImgBtnPrint"}},
    };
    for (const WalkCase& c : cases) {
        LoadedMenu f;
        for (const std::string& element : c.reach) f.host.activate(f.frmMain, element);
        std::vector<std::string> expected = kButtonOrder;
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(tabWalk(f), expected) << c.page;
        f.host.key(f.frmMain, vk::Tab, true);
        EXPECT_EQ(f.host.focused(f.frmMain), expected.back()) << c.page << ": Shift+Tab goes back round";
    }
}

TEST(Keyboard, NothingHasTheFocusUntilTabSoOtherKeysDoNothing) {
    LoadedMenu f;
    for (int key : {vk::Return, vk::Space, vk::Down, vk::Up}) f.host.key(f.frmMain, key);
    f.host.keyUp(f.frmMain, vk::Space);
    EXPECT_EQ(f.host.focused(f.frmMain), "");
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
    EXPECT_TRUE(f.host.shellRequests.empty());
    f.host.key(f.frmMain, vk::Tab, true);
    EXPECT_EQ(f.host.focused(f.frmMain), "Imgflowchartsmall") << "Shift+Tab starts from the end";
}

TEST(Keyboard, ArrowsStayWithinTheFocusedGroup) {
    LoadedMenu f;
    f.host.key(f.frmMain, vk::Tab);
    std::vector<std::string> downs;
    for (int i = 0; i < 7; ++i) {
        f.host.key(f.frmMain, vk::Down);
        downs.push_back(f.host.focused(f.frmMain));
    }
    EXPECT_EQ(downs, (std::vector<std::string>{"imgBtnResourceKit", "imgBtnUpgrade", "imgBtnSpOffer", "imgBtnContact",
                                               "imgBtnQuit", "imgBtnPresentaions", "imgBtnResourceKit"}));
    f.host.activate(f.frmMain, "imgBtnContact");
    for (int i = 0; i < 5; ++i) f.host.key(f.frmMain, vk::Tab);  // from Resource Kit past Quit
    ASSERT_EQ(f.host.focused(f.frmMain), "ImgSPCOM");
    f.host.key(f.frmMain, vk::Up);
    EXPECT_EQ(f.host.focused(f.frmMain), "ImgSalesCom") << "up from the first link wraps within the links";
}

TEST(Keyboard, SpaceHoldsTheButtonDownAndActsOnReleaseAsTheMouseDoes) {
    LoadedMenu f;
    for (int i = 0; i < 5; ++i) f.host.key(f.frmMain, vk::Tab);
    ASSERT_EQ(f.host.focused(f.frmMain), "imgBtnContact");
    f.host.key(f.frmMain, vk::Space);
    EXPECT_TRUE(f.frmMain.isShown(f.frmMain.element("imgBtnContact1")));
    EXPECT_FALSE(f.frmMain.isShown(f.frmMain.element("imgBtnContact")));
    EXPECT_EQ(f.host.focused(f.frmMain), "imgBtnContact") << "the focus stays on the held button";
    f.host.key(f.frmMain, vk::Tab);
    f.host.keyUp(f.frmMain, vk::Space);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kContactPage));
    EXPECT_EQ(f.host.focused(f.frmMain), "imgBtnContact");

    // Space held while another window takes the input: nothing acts.
    f.host.key(f.frmMain, vk::Tab);
    f.host.key(f.frmMain, vk::Space);
    f.host.losePress(f.frmMain);
    f.host.keyUp(f.frmMain, vk::Space);
    EXPECT_TRUE(f.host.isLoaded(f.frmMain)) << "Quit acted after its press was lost";
    EXPECT_TRUE(f.frmMain.isShown(f.frmMain.element("imgBtnQuit")));
}

TEST(Keyboard, ReturnActsAndTheFocusFollowsThePage) {
    LoadedMenu f;
    f.host.key(f.frmMain, vk::Tab, true);
    f.host.key(f.frmMain, vk::Return);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kProcessFlowchartPage));
    EXPECT_EQ(f.host.focused(f.frmMain), "ImgFLOWCHARTBIG");
    f.host.key(f.frmMain, vk::Return);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
    EXPECT_EQ(f.host.focused(f.frmMain), "Imagelbloverview");
    for (int i = 0; i < 4; ++i) f.host.key(f.frmMain, vk::Tab);  // round to Upgrade
    ASSERT_EQ(f.host.focused(f.frmMain), "imgBtnUpgrade");
    f.host.key(f.frmMain, vk::Return);
    EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{"http://www.northwise.example/demoupgrade.htm"});
    EXPECT_TRUE(f.frmMain.isShown(f.frmMain.element("imgBtnUpgrade")));
    f.host.key(f.frmMain, vk::Escape);
    EXPECT_TRUE(f.host.ended) << "Escape ends the program whatever has the focus";
}

// The mouse switches the page under the keyboard's focus: the focus moves on
// with it, as after Return, and never stays on a picture no longer shown.
TEST(Keyboard, TheFocusFollowsAPageTheMouseSwitched) {
    const struct {
        const char* click;
        const char* focusAfter;
    } cases[]{
        {"imgBtnContact", "ImgSPCOM"},
        {"Imgflowchartsmall", "ImgFLOWCHARTBIG"},
        {"imgBtnResourceKit", "ImgREAD"},
    };
    for (const auto& c : cases) {
        LoadedMenu f;
        f.host.key(f.frmMain, vk::Tab, true);
        ASSERT_EQ(f.host.focused(f.frmMain), "Imgflowchartsmall");
        f.host.click(f.frmMain, c.click);
        EXPECT_EQ(f.host.focused(f.frmMain), c.focusAfter) << "after a click on " << c.click;
    }
}

TEST(Access, PressDoesWhatAClickDoesAndOnlyOnShownPictures) {
    LoadedMenu f;
    f.host.activate(f.frmMain, "ImgSalesCom");  // on a page not showing
    f.host.activate(f.frmMain, "Imglblpintro");  // inert
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
    EXPECT_TRUE(f.host.shellRequests.empty());
    f.host.activate(f.frmMain, "imgBtnContact");
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kContactPage));
    f.host.activate(f.frmMain, "ImgSalesCom");
    EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{"mailto:sales@northwise.example"});
    f.host.activate(f.frmMain, "imgBtnQuit");
    EXPECT_FALSE(f.host.isLoaded(f.frmMain));
}

// What screen readers are told after each event, and nothing more: a held
// button stays shown (its pressed twin is not theirs to see), a page switch
// hides one page's elements and shows the next one's, and the focus is told
// where it went, and again as the window takes the keyboard back: while
// another window has it, nothing of this one is focused.
TEST(Access, ScreenReadersHearWhatEachEventChanged) {
    LoadedMenu f;
    const auto offered = [&f](const NameSet& page, const std::string& kind) {
        NameSet heard;
        for (const std::string& name : page)
            if (f.menu.access(f.frmMain, f.frmMain.element(name)).role != ElementRole::None) heard.insert(kind + name);
        return heard;
    };
    NameSet switchToContact = offered(kPresentationsPage, "hidden ");
    switchToContact.merge(offered(kContactPage, "shown "));
    const struct {
        const char* event;
        std::function<void()> act;
        NameSet heard;
    } steps[]{
        {"the mouse holding Contact down", [&] { f.host.press(f.frmMain, "imgBtnContact"); }, {}},
        {"its release, switching the page", [&] { f.host.release(f.frmMain, "imgBtnContact"); }, switchToContact},
        {"Tab", [&] { f.host.key(f.frmMain, vk::Tab); }, {"focused imgBtnPresentaions"}},
        {"Tab again", [&] { f.host.key(f.frmMain, vk::Tab); }, {"focused imgBtnResourceKit"}},
        {"another window taking the keyboard", [&] { f.host.setActive(f.frmMain, false); }, {}},
        {"Tab while it has it", [&] { f.host.key(f.frmMain, vk::Tab); }, {}},
        {"the window taking it back", [&] { f.host.setActive(f.frmMain, true); }, {"focused imgBtnUpgrade"}},
        {"Space holding Upgrade down", [&] { f.host.key(f.frmMain, vk::Space); }, {}},
    };
    f.host.takeAccessibleChanges(f.frmMain);  // the start page's own
    for (const auto& step : steps) {
        step.act();
        const std::vector<std::string> heard = f.host.takeAccessibleChanges(f.frmMain);
        EXPECT_EQ(NameSet(heard.begin(), heard.end()), step.heard) << "after " << step.event;
        EXPECT_EQ(heard.size(), step.heard.size()) << "after " << step.event << ", something was told twice";
    }
}

}  // namespace
}  // namespace northwise::testing
