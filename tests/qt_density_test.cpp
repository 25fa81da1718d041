// At a device pixel ratio of 1.25 the window adapts to 12 twips per pixel and
// its pictures still cover their own pixel size, unresampled.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

TEST(QtDensity, PicturesStayOneToOneOnDevicePixels) {
    testing::ShownMenu<> shown;
    QtHost& host = shown.host;
    Screen& frmMain = shown.frmMain;
    ScreenWindow& window = shown.window;
    ASSERT_DOUBLE_EQ(window.density().devicePixelRatio, 1.25);
    EXPECT_FLOAT_EQ(host.twipsPerPixel(), 12.0f);

    const PixelRect quit = window.layout().rectOf(frmMain, frmMain.element("imgBtnQuit"));
    EXPECT_EQ(quit.x, 16);
    EXPECT_EQ(quit.y, 512);
    EXPECT_EQ(quit.width, 110);
    EXPECT_EQ(quit.height, 32);

    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(QStringLiteral(":/assets/imgBtnQuit.jpg")).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 110; ++x) differing += image.pixel(16 + x, 512 + y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GE(image.width(), 792);
    EXPECT_GE(image.height(), 551) << "the client area never cuts the adapted layout";
}

}  // namespace
}  // namespace northwise
