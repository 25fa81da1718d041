// The overview window's behaviour on the recording host: the Return button
// and the movie follow the window's size, each opening starts from the
// definition and plays the movie from the program folder, and the main
// window's page is left as it was, the window taking no input meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/virtual_keys.h"
#include "overview/overview_window.h"
#include "screens/overview_screen.h"
#include "tests/support/menu_fixture.h"

namespace northwise {
namespace {

using testing::FakeHost;

struct Rect {
    float left, top, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
Rect rectOf(const Element& e) { return {e.Left(), e.Top(), e.Width(), e.Height()}; }

constexpr Rect kReturnDefined{4793, 0, 2295, 375};
constexpr Rect kMovieDefined{-60, -270, 12000, 10455};

TEST(OverviewWindow, IsTheDefinitionUntilShown) {
    FakeHost host;
    OverviewWindow handlers(host);
    Screen& frmOverview = host.loadWindow(overviewScreen(), handlers);
    EXPECT_EQ(rectOf(frmOverview.element("cmdReturn")), kReturnDefined);
    EXPECT_EQ(rectOf(frmOverview.element("flaOverview")), kMovieDefined);
}

TEST(OverviewWindow, FitsReturnAndMovieToTheOuterSize) {
    struct Case {
        float W, H;
        Rect cmdReturn, flaOverview;
    };
    const std::vector<Case> cases{
        {12000, 7000, {5200, 0, 2295, 375}, {-60, -270, 11700, 7000}},
        {1000, 500, {-300, 0, 2295, 375}, {-60, -270, 700, 500}},
        {300, 400, {-650, 0, 2295, 375}, {-60, -270, 0, 400}},
        // Narrower than 300 twips: no negative width.
        {200, 100, {-700, 0, 2295, 375}, {-60, -270, 0, 100}},
        // Single precision, as the window measures: (12345 - 1600) / 2.
        {12345, 6789, {5372.5f, 0, 2295, 375}, {-60, -270, 12045, 6789}},
    };
    for (const Case& c : cases) {
        FakeHost host;
        host.whileModal = [&](Screen& frmOverview) {
            host.resize(frmOverview, c.W, c.H);
            EXPECT_EQ(rectOf(frmOverview.element("cmdReturn")), c.cmdReturn) << "W = " << c.W;
            EXPECT_EQ(rectOf(frmOverview.element("flaOverview")), c.flaOverview) << "W = " << c.W;
            host.click(frmOverview, "cmdReturn");
        };
        Imagelbloverview_Click(host);
    }
}

TEST(OverviewWindow, EachOpeningStartsAfreshAndPlaysTheMovie) {
    FakeHost host;
    host.folder = "/media/disc/Northwise";
    std::vector<Screen*> shown;
    std::vector<Rect> returnWhenShown, movieWhenShown;
    host.whileModal = [&](Screen& frmOverview) {
        shown.push_back(&frmOverview);
        returnWhenShown.push_back(rectOf(frmOverview.element("cmdReturn")));
        movieWhenShown.push_back(rectOf(frmOverview.element("flaOverview")));
        host.resize(frmOverview, 900, 600);  // left behind by the first showing, if anything survived
        host.click(frmOverview, "cmdReturn");
        EXPECT_FALSE(host.isLoaded(frmOverview)) << "cmdReturn did not unload frmOverview";
    };
    Imagelbloverview_Click(host);
    Imagelbloverview_Click(host);

    ASSERT_EQ(shown.size(), 2u);
    // The fake window is 11880 + 120 by 6600 + 735 twips when shown.
    const Rect fittedReturn{(12000 - 1600) / 2.0f, 0, 2295, 375};
    const Rect fittedMovie{-60, -270, 12000 - 300, 7335};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(returnWhenShown[i], fittedReturn) << "showing " << i + 1;
        EXPECT_EQ(movieWhenShown[i], fittedMovie) << "showing " << i + 1;
    }
    const std::string movie = "movie " + testing::besideProgram("/media/disc/Northwise", {"resources", "Overview", "player", "Overview.swf"});
    const std::vector<std::string> once{movie, "play", "show modal", "unload frmOverview"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(host.events, twice);
}

TEST(OverviewWindow, LeavesTheMainWindowAsItWas) {
    testing::LoadedMenu m;
    const testing::NameSet before = testing::shownElements(m.frmMain);
    std::vector<Rect> rectsBefore;
    for (const Element& e : m.frmMain.elements()) rectsBefore.push_back(rectOf(e));

    bool opened = false;
    m.host.whileModal = [&](Screen& frmOverview) {
        opened = &frmOverview != &m.frmMain;
        m.host.click(frmOverview, "cmdReturn");
    };
    m.host.click(m.frmMain, "Imagelbloverview");

    ASSERT_TRUE(opened) << "Imagelbloverview did not open the overview";
    EXPECT_EQ(testing::shownElements(m.frmMain), before);
    std::vector<Rect> rectsAfter;
    for (const Element& e : m.frmMain.elements()) rectsAfter.push_back(rectOf(e));
    EXPECT_EQ(rectsAfter, rectsBefore);
    EXPECT_TRUE(m.host.isLoaded(m.frmMain));
    EXPECT_TRUE(m.host.shellRequests.empty());
}

// While the overview is over it, the main window takes nothing: not the
// mouse, not the keyboard, not a screen reader's Press.
TEST(OverviewWindow, TheMainWindowTakesNoInputUnderIt) {
    const struct {
        const char* what;
        std::function<void(testing::LoadedMenu&)> input;
    } cases[]{
        {"a click", [](testing::LoadedMenu& m) { m.pressAndRelease("imgBtnContact"); }},
        {"Press", [](testing::LoadedMenu& m) { m.host.activate(m.frmMain, "imgBtnContact"); }},
        {"Tab and Return", [](testing::LoadedMenu& m) {
             m.host.key(m.frmMain, vk::Tab);
             m.host.key(m.frmMain, vk::Return);
         }},
        {"Escape", [](testing::LoadedMenu& m) { m.host.key(m.frmMain, vk::Escape); }},
    };
    for (const auto& c : cases) {
        testing::LoadedMenu m;
        m.host.showWindow(m.frmMain, ShowMode::Modeless);
        const testing::NameSet before = testing::shownElements(m.frmMain);
        m.host.whileModal = [&](Screen& frmOverview) {
            c.input(m);
            EXPECT_EQ(testing::shownElements(m.frmMain), before) << c.what;
            EXPECT_FALSE(m.host.ended) << c.what;
            m.host.click(frmOverview, "cmdReturn");
        };
        m.host.click(m.frmMain, "Imagelbloverview");
        EXPECT_EQ(m.host.focused(m.frmMain), "") << c.what << ": Tab reached the main window under the overview";
        m.host.activate(m.frmMain, "imgBtnContact");
        EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kContactPage))
            << c.what << ": the main window took no input after the overview";
    }
}

}  // namespace
}  // namespace northwise
