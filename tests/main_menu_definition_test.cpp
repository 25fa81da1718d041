// The main window's definition holds together: names, containment, the
// background under everything, pointers, tooltips and the image buttons'
// twins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "menu/click_actions.h"
#include "menu/image_buttons.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

// Looks a name up by exact, case-sensitive comparison. An unknown name throws, which googletest
// reports as a failure of the calling test, so callers use the result without checking it.
const ElementDefinition& find(std::string_view name) {
    for (const ElementDefinition& element : mainMenuScreen().elements)
        if (element.name == name) return element;
    throw std::out_of_range(std::string(name));
}

// Where the client area reached past the background, a band of the host's
// colour would show; where an element reached past it, it would be cut off.
TEST(MainMenuDefinition, BackgroundCoversTheClientAreaAndEveryElementLiesWithin) {
    const ScreenDefinition& frmMain = mainMenuScreen();
    // This has to stop the test on failure, because the next lines dereference the background.
    // Sizes are in twips, 15 to the pixel: a background 100 pixels wide covers a client area of up
    // to 1500 twips.
    ASSERT_TRUE(frmMain.background);
    EXPECT_LE(frmMain.clientSize.width, frmMain.background->pixelWidth * 15);
    EXPECT_LE(frmMain.clientSize.height, frmMain.background->pixelHeight * 15);
    // Keeps the rectangle of the last panel passed, and so relies on contained elements coming
    // after their own panel, the order that PanelElementsFollowTheirPanelDirectly checks.
    TwipRect panel{};
    for (const ElementDefinition& element : frmMain.elements) {
        TwipRect r = element.rect;
        if (element.kind == ElementKind::PanelElement) panel = r;
        // Contained elements are placed relative to their panel. They are measured against its
        // size first and shifted afterwards: 45 twips inside a panel at 300 becomes 345, so the
        // window checks below fit both sorts.
        if (!element.container.empty()) {
            EXPECT_LE(r.left + r.width, panel.width) << element.name << " reaches past its panel";
            EXPECT_LE(r.top + r.height, panel.height) << element.name << " reaches past its panel";
            r.left += panel.left;
            r.top += panel.top;
        }
        EXPECT_GE(r.left, 0) << element.name;
        EXPECT_GE(r.top, 0) << element.name;
        EXPECT_LE(r.left + r.width, frmMain.clientSize.width) << element.name;
        EXPECT_LE(r.top + r.height, frmMain.clientSize.height) << element.name;
    }
}

TEST(MainMenuDefinition, NamesAreUniqueIgnoringCase) {
    std::set<std::string> seen;
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        std::string folded(element.name);
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold. "ImgOR" and "imgor" fold to one key, and
        // the second insert would report false.
        std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(seen.insert(folded).second) << element.name;
    }
}

TEST(MainMenuDefinition, PanelElementsFollowTheirPanelDirectly) {
    std::string_view currentPanel;
    int inPanels = 0;
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        if (element.kind == ElementKind::PanelElement) {
            EXPECT_TRUE(element.container.empty()) << element.name << ": panels lie on the window";
            currentPanel = element.name;
        } else if (!element.container.empty()) {
            EXPECT_EQ(element.container, currentPanel) << element.name << " is not right after its panel";
            ++inPanels;
        } else {
            // An element lying on the window ends the panel's run. A contained element after it is
            // compared with the empty name and fails, even if its panel came earlier.
            currentPanel = {};
        }
    }
    // The total catches what the loop cannot: an element that lost its container name would pass
    // as one lying on the window. The number has to follow the definition when a panel gains or
    // loses elements.
    EXPECT_EQ(inPanels, 17);
}

// The hand promises that a click does something: every picture that acts
// shows it, and of the rest only a pressed twin may, which lies under the
// pointer while its button is held.
TEST(MainMenuDefinition, ThePictureShowsTheHandWhereAClickActs) {
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        EXPECT_TRUE(element.picture) << element.name;
        // Elements that act are judged first. A twin without an action of its own meets neither
        // expectation, so it may show either pointer here.
        if (imageButtonFor(element.name) || clickActionFor(element.name))
            EXPECT_TRUE(element.showsHandCursor()) << element.name << " acts without the hand";
        else if (!imageButtonWithTwin(element.name))
            EXPECT_FALSE(element.showsHandCursor()) << element.name << " shows the hand but is inert";
    }
}

TEST(MainMenuDefinition, EachTwinHasItsButtonsRectangleAndTooltip) {
    for (const ImageButton& pair : imageButtons()) {
        const std::string_view button = pair.normal, twin = pair.twin;
        // The twin stands in for its button during a press, so a differing rectangle would make
        // the picture jump under the pointer.
        const TwipRect a = find(button).rect, b = find(twin).rect;
        EXPECT_TRUE(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height) << twin;
        EXPECT_TRUE(find(button).showsHandCursor()) << button;
        // The print pair is left out because its texts differ on purpose: the two checks after the
        // loop pin "Print" on the button and no tooltip on the twin.
        if (twin != "Imgbtnprintdown") {
            EXPECT_EQ(find(button).tooltip, find(twin).tooltip) << twin;
        }
    }
    EXPECT_EQ(find("ImgBtnPrint").tooltip, "Print");
    EXPECT_EQ(find("Imgbtnprintdown").tooltip, "");
}

TEST(MainMenuDefinition, PointersAndTooltipsOfNotableElements) {
    struct Case {
        std::string_view name;
        bool hand;
        std::string_view tooltip;
    };
    const Case cases[]{
        {"ImgOR", false, "Available in Bronze, Silver and Gold Editions."},
        {"ImgVWI", false, "Available in Gold Edition."},
        {"ImgEndUser", true, ""},
        {"Imgflowchartsmall", true, "Click to Enlarge"},
        {"ImgFLOWCHARTBIG", true, "Back to Presentation"},
        {"Imagelbloverview", true,
         "Presentation for the Team Leader providing an overview of the components of Northwise."},
        {"Imagelblpfacilator", false, "Available in Silver and Gold Editions."},
        {"imgBtnSpOffer1", false, "Special Offers"},
        {"imgBtnPresentaions1", false, "Presentations"},
        {"Imgluminatext", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find(c.name).showsHandCursor(), c.hand) << c.name;
        EXPECT_EQ(find(c.name).tooltip, c.tooltip) << c.name;
    }
    // Carrying the cursor picture and showing it are separate: ImgOR has the flag set, yet its row
    // above expects showsHandCursor() to be false. Choosing the pointer by the flag alone would
    // give this inert entry the hand.
    EXPECT_TRUE(find("ImgOR").carriesHandCursor) << "ImgOR carries the picture but shows the arrow";
}

TEST(MainMenuDefinition, ImagesAreTheirPicturesSizeAt15TwipsPerPixel) {
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        if (element.kind != ElementKind::ImageElement) continue;
        // These two are one pixel taller than their picture: a picture 30 pixels high gives 31 *
        // 15 = 465 twips instead of 450. Their width still follows the picture.
        const bool stretched = element.name == "imgBtnUpgrade" || element.name == "imgBtnUpgrade1";
        EXPECT_EQ(element.rect.width, element.picture->pixelWidth * 15) << element.name;
        EXPECT_EQ(element.rect.height, (element.picture->pixelHeight + (stretched ? 1 : 0)) * 15) << element.name;
    }
}

}  // namespace
}  // namespace northwise
