// What every host presents, worked out without a toolkit: the paint list
// (pictures in order with their clips, the movie's stage, the focus ring
// only when asked and as wide as the pictures scale, a held button's
// pressed twin in its place), the element under a device pixel for the
// pointer and for screen readers, and where a window goes as it is shown.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/accessible_states.h"
#include "host/paint_list.h"
#include "host/virtual_keys.h"
#include "host/window_geometry.h"
#include "screens/main_menu_screen.h"
#include "screens/overview_screen.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

const PixelLayout k96Ppi{15, 15};

PixelSize clientOf(const Screen& screen) { return adaptedClientSize(screen, screen.Width(), k96Ppi); }

// The elements whose pictures the list draws, in order.
std::vector<std::string> paintedElements(const Screen& screen, const PaintList& list) {
    std::vector<std::string> names;
    for (const auto& step : list.steps) {
        const auto* picture = std::get_if<PaintPicture>(&step);
        if (!picture || picture->picture == &*screen.definition().background) continue;
        for (const Element& element : screen.elements())
            if (element.definition().picture && &*element.definition().picture == picture->picture)
                names.emplace_back(element.name());
    }
    return names;
}

std::vector<std::string> shownPictures(const Screen& screen) {
    std::vector<std::string> names;
    for (const Element& element : screen.elements())
        if (screen.isShown(element) && element.definition().picture) names.emplace_back(element.name());
    return names;
}

TEST(PaintList, DrawsTheBackgroundThenEachShownPictureInOrderAndTheRingOnlyWhenAsked) {
    LoadedMenu f;
    const PixelSize client = clientOf(f.frmMain);
    PaintList list = paintListOf(f.frmMain, k96Ppi, client, nullptr);
    ASSERT_FALSE(list.steps.empty());
    const auto& background = std::get<PaintPicture>(list.steps.front());
    EXPECT_EQ(background.picture, &*f.frmMain.definition().background);
    EXPECT_EQ(paintedElements(f.frmMain, list), shownPictures(f.frmMain));
    EXPECT_FALSE(list.focusRing) << "no ring before Tab, and never on paper";

    f.host.press(f.frmMain, "imgBtnContact");
    list = paintListOf(f.frmMain, k96Ppi, client, nullptr);
    const std::vector<std::string> held = paintedElements(f.frmMain, list);
    EXPECT_NE(std::find(held.begin(), held.end(), "imgBtnContact1"), held.end()) << "the pressed twin shows";
    EXPECT_EQ(held, shownPictures(f.frmMain));

    f.host.release(f.frmMain, "imgBtnContact");
    f.host.key(f.frmMain, vk::Tab);
    Element& focused = f.frmMain.element(f.host.focused(f.frmMain));
    list = paintListOf(f.frmMain, k96Ppi, client, &focused);
    ASSERT_TRUE(list.focusRing);
    const PixelRect around = k96Ppi.visibleRectOf(f.frmMain, focused);
    EXPECT_EQ(list.focusRing->around.x, around.x);
    EXPECT_EQ(list.focusRing->around.width, around.width);
    EXPECT_EQ(list.focusRing->outer, 0x000000u);
    EXPECT_EQ(list.focusRing->inner, 0xFFC800u);
}

// A panel's entries are clipped to the panel; a picture on the window to the
// whole client area.
TEST(PaintList, ClipsEachEntryToItsPanel) {
    LoadedMenu f;
    f.reach(Page::ResourceKit);
    const PixelSize client = clientOf(f.frmMain);
    const PaintList list = paintListOf(f.frmMain, k96Ppi, client, nullptr);
    const PixelRect panel = k96Ppi.rectOf(f.frmMain, f.frmMain.element("Frame4"));
    const PictureAsset* entry = &*f.frmMain.element("ImgEndUser").definition().picture;
    const PictureAsset* quit = &*f.frmMain.element("imgBtnQuit").definition().picture;
    int checked = 0;
    for (const auto& step : list.steps) {
        const auto* picture = std::get_if<PaintPicture>(&step);
        if (picture && picture->picture == entry) {
            EXPECT_EQ(picture->clip.x, panel.x);
            EXPECT_EQ(picture->clip.width, panel.width);
            ++checked;
        }
        if (picture && picture->picture == quit) {
            EXPECT_EQ(picture->clip.width, client.width);
            EXPECT_EQ(picture->clip.height, client.height);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

struct NoHandlers : WindowHandlers, WindowView {
    void refresh() override {}
};

TEST(PaintList, TheMovieStageIsBlackUntilAPlayerDrawsOnIt) {
    NoHandlers none;
    WindowCore core(overviewScreen(), none, none);
    const PaintList list = paintListOf(core.screen(), k96Ppi, clientSizeOf(core, k96Ppi), nullptr);
    const PixelRect movie = k96Ppi.rectOf(core.screen(), core.screen().element("flaOverview"));
    ASSERT_EQ(list.steps.size(), 1u);
    const PaintFill& stage = std::get<PaintFill>(list.steps.front());
    EXPECT_EQ(stage.rgb, 0x000000u);
    EXPECT_EQ(stage.rect.x, movie.x);
    EXPECT_EQ(stage.rect.width, movie.width);
}

// Two picture pixels, so at a ratio of 2 or more the ring keeps its
// physical width beside the double-size pictures; the inner ring lies just
// inside the outer one.
TEST(PaintList, TheFocusRingIsTwoPicturePixelsWideAtEveryScale) {
    LoadedMenu f;
    f.host.key(f.frmMain, vk::Tab);
    const Element& focused = f.frmMain.element(f.host.focused(f.frmMain));
    for (const int scale : {1, 2, 3}) {
        const PixelLayout layout{15, 15, scale};
        const PaintList list = paintListOf(f.frmMain, layout, clientOf(f.frmMain), &focused);
        ASSERT_TRUE(list.focusRing);
        EXPECT_EQ(list.focusRing->width, 2 * scale) << "at a picture scale of " << scale;
    }
    const FocusRing ring{{10, 20, 40, 30}, 4};
    const std::array<PaintFill, 8> bands = bandsOf(ring);
    const struct {
        int band;
        PixelRect rect;
        std::uint32_t rgb;
    } cases[]{
        {0, {10, 20, 40, 4}, ring.outer}, {1, {10, 46, 40, 4}, ring.outer}, {2, {10, 20, 4, 30}, ring.outer},
        {3, {46, 20, 4, 30}, ring.outer}, {4, {14, 24, 32, 4}, ring.inner}, {5, {14, 42, 32, 4}, ring.inner},
        {6, {14, 24, 4, 22}, ring.inner}, {7, {42, 24, 4, 22}, ring.inner},
    };
    for (const auto& c : cases) {
        const PixelRect& r = bands[static_cast<std::size_t>(c.band)].rect;
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
                  (std::vector<int>{c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
            << "band " << c.band;
        EXPECT_EQ(bands[static_cast<std::size_t>(c.band)].rgb, c.rgb) << "band " << c.band;
    }
}

TEST(WindowGeometry, ThePointerFindsTheShownPictureOnTopAndNothingOutside) {
    LoadedMenu f;
    const PixelSize client = clientOf(f.frmMain);
    const PixelRect button = k96Ppi.rectOf(f.frmMain, f.frmMain.element("imgBtnContact"));
    const int x = button.x + button.width / 2, y = button.y + button.height / 2;
    EXPECT_EQ(pointerTargetAt(f.frmMain, k96Ppi, client, x, y), &f.frmMain.element("imgBtnContact"));
    f.host.press(f.frmMain, "imgBtnContact");
    EXPECT_EQ(pointerTargetAt(f.frmMain, k96Ppi, client, x, y), &f.frmMain.element("imgBtnContact1"))
        << "the pressed twin lies where the hidden button was";
    EXPECT_EQ(pointerTargetAt(f.frmMain, k96Ppi, client, client.width, y), nullptr);
    EXPECT_EQ(pointerTargetAt(f.frmMain, k96Ppi, client, x, -1), nullptr);
}

// Screen readers find what the user hears of: over a held button the
// button, never the pressed twin drawn over it; over pictures not offered,
// or an entry of a page not showing, the window itself.
TEST(WindowGeometry, ScreenReadersFindTheOfferedElementOnTopThatCountsAsShown) {
    LoadedMenu f;
    struct : WindowView {
        void refresh() override {}
    } view;
    WindowCore core(mainMenuScreen(), f.menu, view);
    core.load();
    const AccessibleStates states(core);
    const auto centreOf = [&](const char* name) {
        const PixelRect r = k96Ppi.visibleRectOf(core.screen(), core.screen().element(name));
        return PixelPoint{r.x + r.width / 2, r.y + r.height / 2};
    };
    const auto nameAt = [&](PixelPoint at) {
        const int index = states.indexAt(k96Ppi, at.x, at.y);
        return index < 0 ? std::string("the window") : std::string(states.at(index).element->name());
    };
    const PixelPoint contact = centreOf("imgBtnContact"), sales = centreOf("ImgSalesCom");
    const struct {
        const char* what;
        PixelPoint at;
        std::string expected;
    } cases[]{
        {"a button", contact, "imgBtnContact"},
        {"the background", {2, 2}, "the window"},
        {"a link of a page not showing", sales, "the window"},
    };
    for (const auto& c : cases) EXPECT_EQ(nameAt(c.at), c.expected) << c.what;
    core.press(&core.screen().element("imgBtnContact"), {});
    EXPECT_EQ(nameAt(contact), "imgBtnContact") << "held, under its pressed twin";
    core.release(&core.screen().element("imgBtnContact"), {});
    EXPECT_EQ(nameAt(sales), "ImgSalesCom") << "on the page now showing";
}

TEST(WindowGeometry, AWindowIsShownCentredOverItsOpenerOrItsScreenWithinTheWorkArea) {
    const PixelRect work{0, 0, 1280, 1000};
    const struct {
        const char* what;
        std::optional<PixelRect> around;
        PixelSize outer;
        PixelPoint expected;
    } cases[]{
        {"opened over none: the middle of the work area", std::nullopt, {600, 400}, {340, 300}},
        {"opened over none, larger than the work area", std::nullopt, {1400, 1100}, {0, 0}},
        {"centred", PixelRect{100, 100, 808, 600}, {600, 400}, {204, 200}},
        {"an odd difference rounds down", PixelRect{100, 100, 801, 600}, {600, 401}, {200, 199}},
        {"pushed back from the right and bottom", PixelRect{900, 800, 400, 300}, {600, 400}, {680, 600}},
        {"pushed back from the left and top", PixelRect{-300, -200, 400, 300}, {600, 400}, {0, 0}},
        {"larger than the work area: its top left corner", PixelRect{0, 0, 400, 300}, {1400, 1100}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(centredPosition(c.around, c.outer, work), c.expected) << c.what;
}

}  // namespace
}  // namespace northwise::testing
