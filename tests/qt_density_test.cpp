// The main window at every device pixel ratio of the rows below, each in a
// process of its own (the test runs itself once per row): what the load handler
// is told, the client area, where pictures land and that they land there
// unresampled from their set, the hand pointer's size, and that the mouse
// meets the same rectangles that are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/qt/simulated_input.h"
#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

struct DensityCase {
    double ratio;
    float twipsPerPixel;  // told to the load handler: per picture pixel
    int pictureScale;     // device pixels per picture pixel
    QSize client;         // device pixels
};

// 792 x 551 picture pixels at every ratio. Where that times the ratio's
// fractional rest is no whole logical size, the client area is the next
// size above, and the background fills the extra column or row.
constexpr DensityCase kCases[] = {
    {1.0, 15.0f, 1, {792, 551}},  {1.25, 12.0f, 1, {793, 551}},  {1.5, 10.0f, 1, {792, 551}},
    {2.0, 15.0f, 2, {1584, 1102}}, {2.5, 12.0f, 2, {1585, 1103}}, {3.0, 15.0f, 3, {2376, 1653}},
};

const DensityCase* caseFor(double ratio) {
    for (const DensityCase& c : kCases)
        if (qFuzzyCompare(c.ratio, ratio)) return &c;
    return nullptr;
}

// The picture as decoded from the set the window draws from, at the size
// it is drawn.
QImage expectedPicture(const char* name, int pictureScale, QSize deviceSize) {
    const QString path = QStringLiteral(":/assets/") + QLatin1String(name) +
                         QLatin1String(pictureScale >= 2 ? "@2x.jpg" : ".jpg");
    QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (picture.size() != deviceSize)
        picture = picture.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

int differingPixels(const QImage& window, QPoint at, const QImage& picture) {
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) differing += window.pixel(at.x() + x, at.y() + y) != picture.pixel(x, y);
    return differing;
}

struct Picture {
    const char* name;
    QRect pictureRect;  // picture pixels, as at 15 twips per pixel
};
constexpr Picture kPictures[] = {
    {"imgBtnQuit", {16, 512, 110, 32}},
    {"Imgpreh", {240, 16, 260, 44}},
    {"Imgflowchartsmall", {533, 99, 220, 150}},
    {"imgBtnUpgrade", {16, 416, 110, 33}},  // its 32 rows stretched to 33
};

TEST(QtDensity, TheMenuIsItsLayoutAtThisRatio) {
    testing::ShownMenu<> shown;
    ScreenWindow& window = shown.window;
    Screen& frmMain = shown.frmMain;
    const DensityCase* c = caseFor(window.density().devicePixelRatio);
    ASSERT_NE(c, nullptr) << "no row for ratio " << window.density().devicePixelRatio;
    SCOPED_TRACE("device pixel ratio " + std::to_string(c->ratio));

    EXPECT_FLOAT_EQ(shown.host.twipsPerPixel(), c->twipsPerPixel);
    EXPECT_EQ(window.density().pictureScale, c->pictureScale);
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), c->client);

    const int scale = c->pictureScale;
    for (const Picture& p : kPictures) {
        const PixelRect r = window.layout().rectOf(frmMain, frmMain.element(p.name));
        const QRect expected(p.pictureRect.topLeft() * scale, p.pictureRect.size() * scale);
        EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), expected) << p.name;
        EXPECT_EQ(differingPixels(image, expected.topLeft(), expectedPicture(p.name, scale, expected.size())), 0)
            << p.name;
    }
    // No band: the background, from the same set, reaches the last row and
    // column.
    const QImage background = expectedPicture("background", scale, QSize(800, 560) * scale);
    const QPoint corner(image.width() - 1, image.height() - 1);
    EXPECT_EQ(image.pixel(corner), background.pixel(corner));
}

TEST(QtDensity, TheMouseMeetsWhatIsDrawnAndTheHandGrowsWithIt) {
    testing::ShownMenu<> shown;
    ScreenWindow& window = shown.window;
    const double ratio = window.density().devicePixelRatio;
    const int scale = window.density().pictureScale;
    // The Quit button's last device row, and the first one below it, which
    // is the background's.
    const QPoint lastInside = QPoint(16 + 55, 512 + 32) * scale - QPoint(0, 1);
    auto pointerAt = [&](QPoint device) {
        sendMouse(window, QEvent::MouseMove, QPointF((device.x() + 0.5) / ratio, (device.y() + 0.5) / ratio),
                  Qt::NoButton);
        return window.cursor();
    };
    const QCursor hand = pointerAt(lastInside);
    ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32) * scale);
    EXPECT_EQ(hand.hotSpot(), QPoint(12, 1) * scale);
    EXPECT_EQ(pointerAt(lastInside + QPoint(0, 1)).shape(), Qt::ArrowCursor);

    // A press takes the same rectangles: below the button nothing is
    // pressed; on its last row it shows its pressed twin.
    auto press = [&](QPoint device) {
        sendMouse(window, QEvent::MouseButtonPress, QPointF((device.x() + 0.5) / ratio, (device.y() + 0.5) / ratio));
        return shown.frmMain.element("imgBtnQuit1").Visible();
    };
    EXPECT_FALSE(press(lastInside + QPoint(0, 1)));
    sendMouse(window, QEvent::MouseButtonRelease, QPointF((lastInside.x() + 0.5) / ratio, (lastInside.y() + 1.5) / ratio));
    EXPECT_TRUE(press(lastInside));
    QEvent lost(QEvent::WindowDeactivate);  // gives the press up without quitting
    QApplication::sendEvent(&window, &lost);
}

// The ratio must be set before the application exists, so each row needs a
// process of its own: started without QT_SCALE_FACTOR, the test runs itself
// once per row, and fails when any row fails.
int runOncePerRow(const char* self) {
    int failed = 0;
    for (const DensityCase& c : kCases) {
        const std::string ratio = std::to_string(c.ratio);
        setenv("QT_SCALE_FACTOR", ratio.c_str(), 1);
        std::printf("=== device pixel ratio %s\n", ratio.c_str());
        std::fflush(stdout);
        if (std::system(("'" + std::string(self) + "'").c_str()) != 0) {
            std::fprintf(stderr, "FAILED at device pixel ratio %s\n", ratio.c_str());
            ++failed;
        }
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace northwise

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return northwise::runOncePerRow(argv[0]);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
