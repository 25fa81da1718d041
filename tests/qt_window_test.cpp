// The real Qt host drawing and routing the main window: pictures land 1:1 on
// device pixels, hidden panels take nothing, pointers and tooltips follow the
// elements, and a release away from the button still reaches it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"
#include "menu/main_menu.h"
#include "tests/support/menu_fixture.h"
#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

struct QtMenu : testing::ShownMenu<> {
    double ratio() const { return window.density().devicePixelRatio; }
    QPointF logical(int deviceX, int deviceY) const { return {deviceX / ratio(), deviceY / ratio()}; }
    QPointF centreOf(const char* name) const { return logicalCentreOf(window, name); }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(window, type, at, button);
    }
    void click(const char* name) { clickElement(window, name); }
    QString tooltipAt(QPointF at) {
        QHelpEvent event(QEvent::ToolTip, at.toPoint(), window.mapToGlobal(at.toPoint()));
        QApplication::sendEvent(&window, &event);
        // An ignored tooltip event is one the window shows nothing for.
        return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    QImage deviceImage() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QImage decoded(const char* resource) {
    return QImage(QStringLiteral(":/assets/") + QLatin1String(resource)).convertToFormat(QImage::Format_RGB32);
}

// Counts pixels of the window image, from (x, y), that differ from the picture.
int differingPixels(const QImage& window, int x, int y, const QImage& picture) {
    int differing = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column)
            differing += window.pixel(x + column, y + row) != picture.pixel(column, row);
    return differing;
}

TEST(QtWindow, DrawsPicturesPixelForPixelAndCutsTheBackground) {
    QtMenu m;
    ASSERT_FLOAT_EQ(m.host.twipsPerPixel(), 15.0f);
    const QImage window = m.deviceImage();
    EXPECT_EQ(window.size(), QSize(792, 551));
    EXPECT_EQ(differingPixels(window, 16, 512, decoded("imgBtnQuit.jpg")), 0);
    EXPECT_EQ(differingPixels(window, 240, 16, decoded("Imgpreh.jpg")), 0);
    EXPECT_EQ(differingPixels(window, 533, 99, decoded("Imgflowchartsmall.jpg")), 0);
    // The background's last shown column and row are its 792nd and 551st.
    const QImage background = decoded("background.jpg");
    EXPECT_EQ(window.pixel(791, 550), background.pixel(791, 550));
    EXPECT_EQ(window.pixel(791, 5), background.pixel(791, 5));
}

// What a hover or a press repaints is drawn as the whole window draws it,
// though the opening pictures then inflate only the bands it shows.
TEST(QtWindow, APaintOfPartOfTheWindowDrawsWhatTheWholeDoes) {
    QtMenu m;
    const QImage whole = m.deviceImage();
    const struct {
        const char* what;
        QRect part;
    } cases[]{
        {"the Quit button", {16, 512, 110, 32}},
        {"across two of the background's bands", {300, 70, 200, 30}},
        {"the last rows and columns", {700, 540, 92, 11}},
    };
    for (const auto& c : cases) {
        QImage part(c.part.size(), QImage::Format_RGB32);
        part.fill(Qt::magenta);
        m.window.render(&part, {}, QRegion(c.part));
        EXPECT_EQ(part, whole.copy(c.part)) << c.what;
    }
}

TEST(QtWindow, ShowsThePressedTwinWhileHeldAndActsOnRelease) {
    QtMenu m;
    m.mouse(QEvent::MouseButtonPress, m.centreOf("imgBtnContact"));
    EXPECT_EQ(differingPixels(m.deviceImage(), 16, 480, decoded("imgBtnContact1.jpg")), 0);
    m.mouse(QEvent::MouseButtonRelease, m.centreOf("imgBtnContact"));
    EXPECT_EQ(differingPixels(m.deviceImage(), 16, 480, decoded("imgBtnContact.jpg")), 0);
    EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kContactPage));
}

TEST(QtWindow, AReleaseOutsideTheWindowStillReachesThePressedButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QtMenu m;
        m.mouse(QEvent::MouseButtonPress, m.centreOf("imgBtnResourceKit"), button);
        m.mouse(QEvent::MouseButtonRelease, QPointF(-40, 900), button);
        EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kResourceKitPage)) << button;
    }
}

TEST(QtWindow, APressLostToAnotherWindowRestoresTheButtonWithoutActing) {
    for (QEvent::Type lostBy : {QEvent::WindowDeactivate, QEvent::WindowBlocked}) {
        QtMenu m;
        m.mouse(QEvent::MouseButtonPress, m.centreOf("imgBtnContact"));
        QEvent event(lostBy);
        QApplication::sendEvent(&m.window, &event);
        EXPECT_TRUE(m.frmMain.element("imgBtnContact").Visible()) << lostBy;
        EXPECT_FALSE(m.frmMain.element("imgBtnContact1").Visible()) << lostBy;
        m.mouse(QEvent::MouseButtonRelease, m.centreOf("imgBtnContact"));
        EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kPresentationsPage)) << lostBy;
    }
}

TEST(QtWindow, AnEntryOfAHiddenPanelTakesNoClickAndShowsNoTooltip) {
    QtMenu m;
    // ImgVM of Frame1 lies here; on the start page Frame1 is hidden.
    const QPointF insideImgVM = m.logical(600, 92);
    EXPECT_EQ(m.tooltipAt(insideImgVM), QString());
    m.mouse(QEvent::MouseButtonPress, insideImgVM);
    m.mouse(QEvent::MouseButtonRelease, insideImgVM);
    EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kPresentationsPage));

    m.click("imgBtnResourceKit");
    EXPECT_EQ(m.tooltipAt(insideImgVM), QStringLiteral("Available in Gold Edition."));
    EXPECT_EQ(m.tooltipAt(m.centreOf("ImgOR")), QStringLiteral("Available in Bronze, Silver and Gold Editions."));
    EXPECT_EQ(m.tooltipAt(m.centreOf("ImgEndUser")), QString()) << "no tooltip text, no tooltip";
}

TEST(QtWindow, PointerFollowsThePointerRule) {
    QtMenu m;
    m.click("imgBtnResourceKit");
    struct Case {
        const char* element;
        bool hand;
    };
    for (const Case c : {Case{"ImgOR", false}, Case{"ImgEndUser", true}, Case{"ImgVWHeading", false},
                         Case{"imgBtnQuit", true}}) {
        m.mouse(QEvent::MouseMove, m.centreOf(c.element), Qt::NoButton);
        EXPECT_EQ(m.window.cursor().shape(), c.hand ? Qt::BitmapCursor : Qt::ArrowCursor) << c.element;
        if (c.hand) {
            EXPECT_EQ(m.window.cursor().hotSpot(), QPoint(12, 1));
        }
    }
}

// A window whose only picture is missing from the program.
struct ClickCounter : WindowHandlers {
    int clicks = 0;
    void click(Screen&, Element&) override { ++clicks; }
};

constexpr ElementDefinition kLostPictureElements[]{{
    .name = "imgLost",
    .kind = ElementKind::ImageElement,
    .rect = {150, 150, 1500, 450},
    .picture = PictureAsset{PictureFormat::Jpeg, "no-such-picture", 100, 30},
    .visibleAtStart = true,
}};
constexpr ScreenDefinition kLostPictureScreen{
    .name = "frmLost",
    .caption = "Lost",
    .clientOrigin = {0, 0},
    .clientSize = {3000, 1500},
    .background = PictureAsset{PictureFormat::Jpeg, "no-such-background", 200, 100},
    .icon = PictureAsset{PictureFormat::Ico, "no-such-icon", 32, 32},
    .elements = kLostPictureElements,
};

TEST(QtWindow, AMissingPictureDrawsNothingAndTheElementStillBehaves) {
    QtHost host;
    ClickCounter handlers;
    Screen& screen = host.loadWindow(kLostPictureScreen, handlers);
    host.showWindow(screen, ShowMode::Modeless);
    ScreenWindow& window = *host.windowOf(screen);
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = window.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(image.pixel(15, 15), ground) << "the missing picture's place shows the back colour";
    clickElement(window, "imgLost");
    EXPECT_EQ(handlers.clicks, 1);
}

TEST(QtWindow, TheWindowIsFixedAtItsLayoutWithoutAMaximiseButton) {
    QtMenu m;
    EXPECT_EQ(m.window.minimumSize(), QSize(792, 551));
    EXPECT_EQ(m.window.maximumSize(), QSize(792, 551));
    EXPECT_FALSE(m.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(m.window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(QtWindow, WindowCarriesCaptionAndIcon) {
    QtMenu m;
    EXPECT_EQ(m.window.windowTitle(), QStringLiteral("Northwise"));
    EXPECT_FALSE(m.window.windowIcon().isNull());
    EXPECT_EQ(m.window.windowIcon().availableSizes().value(0), QSize(32, 32));
}

}  // namespace
}  // namespace northwise
