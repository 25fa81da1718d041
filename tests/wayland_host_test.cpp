// The menu on a Wayland compositor (run by tests/e2e/wayland_test.sh under
// Weston's headless backend): the client area is the layout's 792 x 551,
// the overview entry opens the overview window, and Escape ends the event
// loop with status 0. Input goes in through Qt's window-system layer, since
// the headless compositor has no seat to drive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include "host/qt/simulated_input.h"
#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

ScreenWindow* windowOtherThan(const ScreenWindow& menu) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &menu && w->isVisible())
            if (auto* screenWindow = dynamic_cast<ScreenWindow*>(w)) return screenWindow;
    return nullptr;
}

TEST(Wayland, ShowsTheMenuOpensTheOverviewAndEndsOnEscape) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    testing::ShownMenu<> m;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.window));
    EXPECT_EQ(m.window.windowHandle()->size(), QSize(792, 551));
    EXPECT_EQ(m.window.grab().size(), QSize(792, 551));

    bool overviewShown = false;
    QTimer::singleShot(0, [&] {
        ScreenWindow* overview = windowOtherThan(m.window);
        ASSERT_NE(overview, nullptr) << "no overview window after clicking Imagelbloverview";
        overviewShown = QTest::qWaitForWindowExposed(overview);
        overview->close();
    });
    const QPoint entry = logicalCentreOf(m.window, "Imagelbloverview").toPoint();
    QTest::mouseClick(m.window.windowHandle(), Qt::LeftButton, {}, entry);
    EXPECT_TRUE(overviewShown) << "the overview window was not shown on the compositor";

    QTimer::singleShot(0, [&] { QTest::keyClick(m.window.windowHandle(), Qt::Key_Escape); });
    EXPECT_EQ(m.host.run(), 0);
}

}  // namespace
}  // namespace northwise
