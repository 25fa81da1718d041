// Start-up: the density adaptation's figures at the displays people have,
// and the start page it leaves showing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/main_menu.h"
#include "tests/support/fake_host.h"

namespace northwise {
namespace {

using testing::FakeHost;

// Loads the menu in a fake host at one display density after another and compares the window and
// its elements with worked figures. The density goes into the host before the menu is built, and
// load() hands back the window already adapted, so each density gets a host and menu of its own.
// At 15 and 20 twips per pixel the layout stays as defined; at the denser displays the elements
// shrink in proportion, while the window's height follows a rule of its own.
struct Rect {
    float left, top, width, height;
};

struct DensityCase {
    float twipsPerPixel;
    float outerWidth, outerHeight;  // from the fake's 12000 x 9000
    Rect quit, frame4, endUser, flowchartBig;
};

// Elements scale by twipsPerPixel / 15: at 12 the Quit button's left edge goes from 240 to 240 *
// 12 / 15 = 192. The outer width does the same, 12000 to 9600, but the height does not: it is 7320
// at 12, where the plain ratio would give 7200, and 6900 at both 10 and 14.
const DensityCase kDensityCases[]{
    {15, 12000, 9000, {240, 7680, 1650, 480}, {4320, 6516, 7400, 1215}, {720, 700, 1680, 240}, {2600, 1200, 9030, 6180}},
    {20, 12000, 9000, {240, 7680, 1650, 480}, {4320, 6516, 7400, 1215}, {720, 700, 1680, 240}, {2600, 1200, 9030, 6180}},
    {12, 9600, 7320, {192, 6144, 1320, 384}, {3456, 5212.8f, 5920, 972}, {576, 560, 1344, 192}, {2080, 960, 7224, 4944}},
    {10, 8000, 6900, {160, 5120, 1100, 320}, {2880, 4344, 4933.333f, 810}, {480, 466.6667f, 1120, 160},
     {1733.333f, 800, 6020, 4120}},
    {14, 11200, 6900, {224, 7168, 1540, 448}, {4032, 6081.6f, 6906.667f, 1134}, {672, 653.3333f, 1568, 224},
     {2426.667f, 1120, 8428, 5768}},
};

void expectRect(const Element& element, const Rect& expected, float twipsPerPixel) {
    SCOPED_TRACE(std::string(element.name()) + " at " + std::to_string(twipsPerPixel) + " twips per pixel");
    // The expected thirds are rounded, such as 4933.333 for 7400 * 10 / 15, hence the tolerance of
    // a hundredth of a twip.
    EXPECT_NEAR(element.Left(), expected.left, 0.01f);
    EXPECT_NEAR(element.Top(), expected.top, 0.01f);
    EXPECT_NEAR(element.Width(), expected.width, 0.01f);
    EXPECT_NEAR(element.Height(), expected.height, 0.01f);
}

TEST(FormLoad, AdaptsWindowAndElementsToTheDensity) {
    for (const DensityCase& c : kDensityCases) {
        FakeHost host;
        host.twipsPerPixelValue = c.twipsPerPixel;
        MainMenu menu(host);
        Screen& frmMain = menu.load();
        SCOPED_TRACE(c.twipsPerPixel);
        EXPECT_FLOAT_EQ(frmMain.Width(), c.outerWidth);
        EXPECT_FLOAT_EQ(frmMain.Height(), c.outerHeight);
        expectRect(frmMain.element("imgBtnQuit"), c.quit, c.twipsPerPixel);
        expectRect(frmMain.element("Frame4"), c.frame4, c.twipsPerPixel);
        expectRect(frmMain.element("ImgEndUser"), c.endUser, c.twipsPerPixel);
        expectRect(frmMain.element("ImgFLOWCHARTBIG"), c.flowchartBig, c.twipsPerPixel);
    }
}

TEST(FormLoad, StoresSinglePrecisionResultsWithTheirFraction) {
    FakeHost host;
    host.twipsPerPixelValue = 12;
    MainMenu menu(host);
    Screen& frmMain = menu.load();
    const float delta = 3.0f;
    const float top = 6516.0f;
    // An exact comparison: delta is 15 - 12, and 6516 - 3 * 6516 / 15 is about 5212.8, so a
    // position rounded to the whole twip 5213 would fail.
    EXPECT_EQ(frmMain.element("Frame4").Top(), top - delta * top / 15.0f);
}

TEST(FormLoad, EveryElementKeepsItsPixelSizeAtAnyDenserDisplay) {
    for (float twipsPerPixel : {12.0f, 10.0f, 14.0f, 1440.0f / 168.0f}) {
        FakeHost host;
        host.twipsPerPixelValue = twipsPerPixel;
        MainMenu menu(host);
        Screen& frmMain = menu.load();
        for (const Element& element : frmMain.elements()) {
            const TwipRect defined = element.definition().rect;
            // Both sides are in pixels, the definition's at 15 twips each. Quit is 1650 / 15 = 110
            // pixels wide as defined and 1320 / 12 = 110 at 12 twips per pixel.
            EXPECT_NEAR(element.Width() / twipsPerPixel, defined.width / 15.0f, 0.001f) << element.name();
            EXPECT_NEAR(element.Left() / twipsPerPixel, defined.left / 15.0f, 0.001f) << element.name();
            EXPECT_NEAR(element.Top() / twipsPerPixel, defined.top / 15.0f, 0.001f) << element.name();
        }
    }
}

// 9000 twips tall become 6900 at 144 and 160 ppi above; only exactly 120 ppi
// takes the other factor, so every other density lands on 6900 too.
TEST(FormLoad, HeightFactorIsThreePointFiveUnlessExactly120Ppi) {
    for (float twipsPerPixel : {1440.0f / 168.0f, 11.0f, 12.5f, 13.0f}) {
        FakeHost host;
        host.twipsPerPixelValue = twipsPerPixel;
        MainMenu menu(host);
        // 9000 - 3.5 * 9000 / 15 = 6900; the density does not enter the sum, so one figure serves
        // all four displays.
        EXPECT_FLOAT_EQ(menu.load().Height(), 6900.0f) << "at " << twipsPerPixel << " twips per pixel";
    }
}

TEST(FormLoad, LeavesExactlyTheStartPageShowing) {
    const std::set<std::string> startPage{
        "imgBtnPresentaions", "imgBtnResourceKit", "imgBtnUpgrade",     "imgBtnSpOffer",
        "imgBtnContact",      "imgBtnQuit",        "Imgpreh",           "Imagelbloverview",
        "Imagelblpfacilator", "imglblpvision",     "Imglblpvisioningp", "Imglblpvisioningworkshop",
        "Imglblpintro",       "Imglblpmission",    "Imgflowchartsmall",
    };
    for (float twipsPerPixel : {15.0f, 20.0f, 12.0f, 10.0f}) {
        FakeHost host;
        host.twipsPerPixelValue = twipsPerPixel;
        MainMenu menu(host);
        Screen& frmMain = menu.load();
        std::set<std::string> shown;
        for (const Element& element : frmMain.elements())
            if (frmMain.isShown(element)) shown.emplace(element.name());
        EXPECT_EQ(shown, startPage) << "at " << twipsPerPixel;
        // The hidden pressed twin must have moved to the very same spot, since a press shows it in
        // the button's stead.
        EXPECT_EQ(frmMain.element("imgBtnQuit1").Left(), frmMain.element("imgBtnQuit").Left());
        EXPECT_EQ(frmMain.element("imgBtnQuit1").Top(), frmMain.element("imgBtnQuit").Top());
    }
}

}  // namespace
}  // namespace northwise
