// The main window's definition holds together: names, containment, counts,
// pointers, tooltips and the image buttons' twins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

const ElementDefinition& find(std::string_view name) {
    for (const ElementDefinition& element : mainMenuScreen().elements)
        if (element.name == name) return element;
    throw std::out_of_range(std::string(name));
}

TEST(MainMenuDefinition, WindowProperties) {
    const ScreenDefinition& frmMain = mainMenuScreen();
    EXPECT_EQ(frmMain.name, "frmMain");
    EXPECT_EQ(frmMain.caption, "Northwise");
    EXPECT_EQ(frmMain.clientSize.width, 11880);
    EXPECT_EQ(frmMain.clientSize.height, 8265);
    ASSERT_TRUE(frmMain.background);
    EXPECT_EQ(frmMain.background->pixelWidth, 800);
    EXPECT_EQ(frmMain.background->pixelHeight, 560);
    EXPECT_EQ(frmMain.icon.format, PictureFormat::Ico);
    EXPECT_EQ(frmMain.backColour.kind, BackColour::Kind::HostDefault);
}

TEST(MainMenuDefinition, NamesAreUniqueIgnoringCase) {
    std::set<std::string> seen;
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        std::string folded(element.name);
        std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(seen.insert(folded).second) << element.name;
    }
    EXPECT_EQ(seen.size(), 67u);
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
            currentPanel = {};
        }
    }
    EXPECT_EQ(inPanels, 17);
}

TEST(MainMenuDefinition, Counts) {
    int panels = 0, visible = 0, hand = 0, arrowWithHandPicture = 0, noCursor = 0;
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        panels += element.kind == ElementKind::PanelElement;
        visible += element.visibleAtStart;
        if (!element.carriesHandCursor)
            ++noCursor;
        else if (element.pointerMode == PointerMode::Custom)
            ++hand;
        else
            ++arrowWithHandPicture;
        EXPECT_TRUE(element.picture) << element.name;
    }
    EXPECT_EQ(panels, 4);
    EXPECT_EQ(visible, 38);
    EXPECT_EQ(hand, 24);
    EXPECT_EQ(arrowWithHandPicture, 21);
    EXPECT_EQ(noCursor, 22);
}

TEST(MainMenuDefinition, EnumerationStartsWithEachPanelFollowedByItsEntries) {
    const auto elements = mainMenuScreen().elements;
    const std::vector<std::string_view> expected{"Frame4", "ImgEndUser", "ImgProduction", "ImgREAD", "Frame3"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(elements[i].name, expected[i]);
}

TEST(MainMenuDefinition, EachTwinHasItsButtonsRectangleAndTooltip) {
    const std::pair<std::string_view, std::string_view> pairs[]{
        {"imgBtnPresentaions", "imgBtnPresentaions1"}, {"imgBtnResourceKit", "imgBtnResourceKit1"},
        {"imgBtnUpgrade", "imgBtnUpgrade1"},           {"imgBtnSpOffer", "imgBtnSpOffer1"},
        {"imgBtnContact", "imgBtnContact1"},           {"imgBtnQuit", "imgBtnQuit1"},
        {"ImgBtnPrint", "Imgbtnprintdown"},
    };
    for (const auto& [button, twin] : pairs) {
        const TwipRect a = find(button).rect, b = find(twin).rect;
        EXPECT_TRUE(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height) << twin;
        EXPECT_TRUE(find(button).showsHandCursor()) << button;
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
    EXPECT_TRUE(find("ImgOR").carriesHandCursor) << "ImgOR carries the picture but shows the arrow";
}

TEST(MainMenuDefinition, ImagesAreTheirPicturesSizeAt15TwipsPerPixel) {
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        if (element.kind != ElementKind::ImageElement) continue;
        const bool stretched = element.name == "imgBtnUpgrade" || element.name == "imgBtnUpgrade1";
        EXPECT_EQ(element.rect.width, element.picture->pixelWidth * 15) << element.name;
        EXPECT_EQ(element.rect.height, (element.picture->pixelHeight + (stretched ? 1 : 0)) * 15) << element.name;
    }
}

TEST(MainMenuDefinition, PanelFocusOrder) {
    EXPECT_EQ(find("Frame2").focusOrder, 0);
    EXPECT_EQ(find("Frame1").focusOrder, 1);
    EXPECT_EQ(find("Frame3").focusOrder, 2);
    EXPECT_EQ(find("Frame4").focusOrder, 3);
}

}  // namespace
}  // namespace northwise
