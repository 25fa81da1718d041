// The image buttons' pressed look and release action, with every mouse
// button and modifier, releases off the button, and lost presses.
#include "menu/image_buttons.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

// Drives each image button through press and release in a fake host and watches three things:
// which elements show, what was sent to the shell or printer, and whether the window is still
// loaded. A press only swaps the button for its pressed twin. The release of the held mouse button
// swaps them back and acts, wherever the pointer is by then, while a lost press swaps them back
// without acting. Each case starts from a freshly loaded menu, so the recorded requests belong to
// it alone.
struct ButtonCase {
    const char* normal;
    std::function<void(LoadedMenu&)> reach;  // to a page where it shows
    std::function<void(LoadedMenu&)> expectAction;
};

void onStartPage(LoadedMenu&) {}
void onFlowchart(LoadedMenu& f) { f.host.click(f.frmMain, "Imgflowchartsmall"); }

// The start page is already the Presentations page, so that button is tried from the Contact page,
// where its action makes a visible difference. The shell rows compare the whole list of requests,
// so acting twice fails as surely as not acting.
const ButtonCase kButtonCases[]{
    {"imgBtnPresentaions", [](LoadedMenu& f) { f.pressAndRelease("imgBtnContact"); },
     [](LoadedMenu& f) { EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage)); }},
    {"imgBtnResourceKit", onStartPage,
     [](LoadedMenu& f) { EXPECT_EQ(shownElements(f.frmMain), withButtons(kResourceKitPage)); }},
    {"imgBtnUpgrade", onStartPage,
     [](LoadedMenu& f) {
         EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{"http://www.northwise.example/demoupgrade.htm"});
     }},
    {"imgBtnSpOffer", onStartPage,
     [](LoadedMenu& f) {
         EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{"http://www.northwise.example/offers"});
     }},
    {"imgBtnContact", onStartPage,
     [](LoadedMenu& f) { EXPECT_EQ(shownElements(f.frmMain), withButtons(kContactPage)); }},
    {"imgBtnQuit", onStartPage,
     [](LoadedMenu& f) { EXPECT_FALSE(f.host.isLoaded(f.frmMain)); }},
    {"ImgBtnPrint", onFlowchart,
     [](LoadedMenu& f) {
         EXPECT_EQ(f.host.printRequests, 1);
         EXPECT_EQ(shownElements(f.frmMain), withButtons(kProcessFlowchartPage));
     }},
};

struct Release {
    MouseButton button;
    bool shift, ctrl, alt;
    const char* over;  // "" is off the button: elsewhere or outside the window
};

// Only whether the last column is empty matters; "self" is a marker and not an element's name.
// Every row expects the same action, the two released off the button included.
const Release kReleases[]{
    {MouseButton::Left, false, false, false, "self"},   {MouseButton::Right, false, false, false, "self"},
    {MouseButton::Middle, false, false, false, "self"}, {MouseButton::Left, true, false, false, "self"},
    {MouseButton::Left, false, true, false, "self"},    {MouseButton::Right, false, false, true, "self"},
    {MouseButton::Left, false, false, false, ""},       {MouseButton::Right, true, true, true, ""},
};

TEST(ImageButtons, PressShowsTheTwinExactlyInPlaceAndReleaseActsOnce) {
    for (const ButtonCase& c : kButtonCases) {
        for (const Release& r : kReleases) {
            LoadedMenu f;
            c.reach(f);
            SCOPED_TRACE(std::string(c.normal) + " released with button " + std::to_string(int(r.button)) +
                         (r.over[0] ? " on it" : " off it"));
            const NameSet before = shownElements(f.frmMain);
            f.host.press(f.frmMain, c.normal, r.button, r.shift, r.ctrl, r.alt);
            const ImageButton* button = imageButtonFor(c.normal);
            // Stops the whole test here, because the twin's name is read through this pointer just
            // below.
            ASSERT_NE(button, nullptr) << c.normal << " is no image button";
            const Element& normal = f.frmMain.element(c.normal);
            const Element& twin = f.frmMain.element(button->twin);
            EXPECT_FALSE(normal.Visible());
            EXPECT_TRUE(f.frmMain.isShown(twin));
            EXPECT_EQ(twin.Left(), normal.Left());
            EXPECT_EQ(twin.Top(), normal.Top());
            EXPECT_TRUE(f.host.shellRequests.empty() && f.host.printRequests == 0) << "acted on press";
            // The page as it was, with the one name exchanged. A button that switched pages on the
            // press already would fail this comparison, which the check of shell and print
            // requests cannot notice.
            NameSet whileHeld = before;
            whileHeld.erase(c.normal);
            whileHeld.emplace(button->twin);
            EXPECT_EQ(shownElements(f.frmMain), whileHeld);

            const std::string over = r.over[0] ? std::string(button->twin) : std::string();  // the twin lies there now
            f.host.release(f.frmMain, over, r.button);
            // Quit has unloaded the window by now, so its elements are looked at only while it is
            // still loaded.
            if (f.host.isLoaded(f.frmMain)) {
                EXPECT_TRUE(normal.Visible());
                EXPECT_FALSE(twin.Visible());
            }
            c.expectAction(f);
        }
    }
}

// Three releases follow the two presses, and only the middle one acts: it is the first to match
// the held button. The second press must leave no trace, neither a request nor a swapped picture.
TEST(ImageButtons, HoldingDoesNotRepeatAndOtherButtonsDuringAHoldAreIgnored) {
    LoadedMenu f;
    f.host.press(f.frmMain, "imgBtnUpgrade");
    f.host.press(f.frmMain, "imgBtnSpOffer", MouseButton::Right);  // ignored: a press is held
    f.host.release(f.frmMain, "", MouseButton::Right);             // not the held button
    EXPECT_TRUE(f.host.shellRequests.empty());
    f.host.release(f.frmMain, "");
    f.host.release(f.frmMain, "");  // a second release without a press does nothing
    EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{"http://www.northwise.example/demoupgrade.htm"});
    EXPECT_TRUE(f.frmMain.element("imgBtnSpOffer").Visible());
    EXPECT_FALSE(f.frmMain.element("imgBtnSpOffer1").Visible());
}

TEST(ImageButtons, TwoCyclesActTwice) {
    LoadedMenu f;
    f.pressAndRelease("imgBtnSpOffer");
    f.pressAndRelease("imgBtnSpOffer");
    EXPECT_EQ(f.host.shellRequests.size(), 2u);
}

// Had the hidden twin taken the press, the release would have switched to the Contact page.
TEST(ImageButtons, TheHiddenTwinNeverTakesAPress) {
    LoadedMenu f;
    f.host.press(f.frmMain, "imgBtnContact1");
    f.host.release(f.frmMain, "imgBtnContact1");
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
}

TEST(ImageButtons, ALostPressRestoresTheButtonWithoutActing) {
    for (const ButtonCase& c : kButtonCases) {
        LoadedMenu f;
        c.reach(f);
        // Taken after reach, so that the comparison is with the page the button was pressed on and
        // not with the start page.
        const NameSet before = shownElements(f.frmMain);
        f.host.press(f.frmMain, c.normal);
        f.host.losePress(f.frmMain);
        EXPECT_EQ(shownElements(f.frmMain), before) << c.normal;
        EXPECT_TRUE(f.host.isLoaded(f.frmMain));
        EXPECT_TRUE(f.host.shellRequests.empty() && f.host.printRequests == 0) << c.normal;
        f.host.release(f.frmMain, c.normal);  // the late release belongs to no press
        EXPECT_TRUE(f.host.shellRequests.empty() && f.host.printRequests == 0) << c.normal;
    }
}

// The failed print still counts as one request. Since the page must match in full afterwards, the
// Print button has to be back in place and its twin hidden even though nothing was printed.
TEST(ImageButtons, PrintingRestoresThePairFirstAndAFailureChangesNothing) {
    LoadedMenu f;
    f.host.printSucceeds = false;
    onFlowchart(f);
    f.pressAndRelease("ImgBtnPrint", MouseButton::Right);
    EXPECT_EQ(f.host.printRequests, 1);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kProcessFlowchartPage));
}

}  // namespace
}  // namespace northwise::testing
