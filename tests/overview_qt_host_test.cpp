// The overview window on the real Qt host, without the player module: it
// opens modally from the menu's entry, Return and the frame's close both
// bring the menu back unchanged, the menu takes no mouse or key input
// meanwhile, and the movie element says the player is not available.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "host/qt/movie_player_loader.h"
#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"
#include "menu/main_menu.h"
#include "screens/overview_screen.h"
#include "tests/support/menu_fixture.h"
#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

// The real host, with a program folder that holds no player module, and an
// end of program that is only counted.
class HostWithoutPlayer : public QtHost {
public:
    std::string programFolder() const override { return QFile::encodeName(emptyFolder.path()).toStdString(); }
    void endProgram() override { ++endRequests; }

    QTemporaryDir emptyFolder;
    int endRequests = 0;
};

using testing::shownElements;

struct Menu : testing::ShownMenu<HostWithoutPlayer> {
    QPoint centreOf(const char* name) const { return logicalCentreOf(window, name).toPoint(); }
    // Through the window system, as a user's click: a window blocked by a
    // modal one never sees it.
    void click(const char* name) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(name)); }
    void key(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

    // The shown window that is not the menu.
    ScreenWindow* otherWindow() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible())
                if (auto* screenWindow = dynamic_cast<ScreenWindow*>(w)) return screenWindow;
        return nullptr;
    }

    // Clicks the overview entry; `whileOpen` runs inside the modal showing
    // and must close the overview. Returns whether the click returned.
    bool openOverview(const std::function<void(ScreenWindow& overview)>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ScreenWindow* overview = otherWindow();
            ASSERT_NE(overview, nullptr) << "no overview window after clicking Imagelbloverview";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
            ran = true;
            whileOpen(*overview);
        });
        // Ends a hung modal loop instead of hanging the test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            if (ScreenWindow* overview = otherWindow()) overview->close();
        });
        guard.start(20000);
        click("Imagelbloverview");
        return ran;
    }
};

void clickReturn(ScreenWindow& overview) {
    QWidget* button = overview.childFor("cmdReturn");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

TEST(OverviewOnQt, ReturnAndTheFrameBothBringTheMenuBack) {
    const std::vector<std::pair<const char*, std::function<void(ScreenWindow&)>>> ways{
        {"Return", clickReturn},
        {"the frame's close", [](ScreenWindow& overview) { overview.close(); }},
    };
    for (const auto& [how, close] : ways) {
        Menu m;
        const auto before = shownElements(m.frmMain);
        QPointer<ScreenWindow> overview;
        bool wasModal = false;
        ASSERT_TRUE(m.openOverview([&](ScreenWindow& w) {
            overview = &w;
            wasModal = w.isModal() && w.windowTitle() == "Northwise";
            close(w);
        })) << how;
        EXPECT_TRUE(wasModal) << how;
        EXPECT_TRUE(overview.isNull()) << how << ": the overview window was not destroyed";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << how;
        EXPECT_EQ(shownElements(m.frmMain), before) << how << ": the menu's page changed";
        EXPECT_EQ(m.host.endRequests, 0) << how;
        EXPECT_TRUE(m.window.isVisible()) << how;
    }
}

TEST(OverviewOnQt, MenuTakesNoInputWhileTheOverviewIsOpen) {
    Menu m;
    const auto presentations = shownElements(m.frmMain);
    ASSERT_TRUE(m.openOverview([&](ScreenWindow& overview) {
        m.click("imgBtnContact");
        m.key(Qt::Key_Escape);
        QTest::keyClick(overview.windowHandle(), Qt::Key_Escape);  // the overview has no key handling
        QTest::qWait(50);
        EXPECT_EQ(m.host.endRequests, 0) << "Escape ended the program while the overview was open";
        EXPECT_EQ(shownElements(m.frmMain), presentations) << "a click reached the menu through the overview";
        EXPECT_TRUE(overview.isVisible()) << "Escape closed the overview";
        clickReturn(overview);
    }));
    EXPECT_EQ(shownElements(m.frmMain), presentations);
    EXPECT_EQ(m.host.endRequests, 0);

    // The same input, once the overview is gone, does reach the menu.
    m.click("imgBtnContact");
    EXPECT_NE(shownElements(m.frmMain), presentations) << "imgBtnContact did nothing after the return";
    m.key(Qt::Key_Escape);
    EXPECT_EQ(m.host.endRequests, 1) << "Escape did not end the program after the return";
}

TEST(OverviewOnQt, MissingPlayerShowsANoticeAndReturnStillWorks) {
    Menu m;
    ASSERT_TRUE(m.openOverview([&](ScreenWindow& overview) {
        auto* notice = qobject_cast<QLabel*>(overview.childFor("flaOverview"));
        ASSERT_NE(notice, nullptr) << "the movie element holds no notice";
        EXPECT_EQ(notice->text(), "The movie player is not available.");
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(overview.rect().intersects(notice->geometry()));
        // Return lies over the movie and stays on top of it.
        QWidget* button = overview.childFor("cmdReturn");
        EXPECT_EQ(overview.childAt(button->geometry().center()), button);
        clickReturn(overview);
    }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(OverviewOnQt, OnceShownTheLayoutUsesTheRealFrame) {
    Menu m;
    ASSERT_TRUE(m.openOverview([&](ScreenWindow& overview) {
        // The outer size is the client area and the frame the platform
        // reports for the shown window, not the standard one assumed before.
        const Screen& screen = overview.screen();
        const QMargins frame = overview.windowHandle()->frameMargins();
        const float outerWidth = (overview.width() + frame.left() + frame.right()) * 15.0f;
        const float outerHeight = (overview.height() + frame.top() + frame.bottom()) * 15.0f;
        EXPECT_FLOAT_EQ(screen.Width(), outerWidth);
        EXPECT_FLOAT_EQ(screen.Height(), outerHeight);
        EXPECT_FLOAT_EQ(screen.element("flaOverview").Height(), outerHeight);
        EXPECT_FLOAT_EQ(screen.element("cmdReturn").Left(), (outerWidth - 1600.0f) / 2.0f);
        clickReturn(overview);
    }));
}

TEST(OverviewOnQt, PlayerGetsTheStoredSettingsInItsOwnTerms) {
    const Screen frmOverview(overviewScreen(), 12000, 7335);
    const MoviePlayerSettings settings = moviePlayerSettingsFor(frmOverview.element("flaOverview"));
    EXPECT_EQ(settings.scale, "showAll");
    EXPECT_EQ(settings.quality, "high");
    EXPECT_EQ(settings.wmode, "window");
    EXPECT_TRUE(settings.allowScriptAccess);
}

}  // namespace
}  // namespace northwise
