// What every host presents, worked out without a toolkit: the paint list
// (pictures in order with their clips, the movie's stage, the focus ring
// only when asked, a held button's pressed twin in its place), the element
// under a device pixel, and where a window goes centred over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/paint_list.h"
#include "host/virtual_keys.h"
#include "host/window_geometry.h"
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

TEST(WindowGeometry, ACentredWindowStaysWithinTheWorkArea) {
    const PixelRect work{0, 0, 1280, 1000};
    const struct {
        const char* what;
        PixelRect around;
        PixelSize outer;
        PixelPoint expected;
    } cases[]{
        {"centred", {100, 100, 808, 600}, {600, 400}, {204, 200}},
        {"an odd difference rounds down", {100, 100, 801, 600}, {600, 401}, {200, 199}},
        {"pushed back from the right and bottom", {900, 800, 400, 300}, {600, 400}, {680, 600}},
        {"pushed back from the left and top", {-300, -200, 400, 300}, {600, 400}, {0, 0}},
        {"larger than the work area: its top left corner", {0, 0, 400, 300}, {1400, 1100}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(centredPosition(c.around, c.outer, work), c.expected) << c.what;
}

}  // namespace
}  // namespace northwise::testing
