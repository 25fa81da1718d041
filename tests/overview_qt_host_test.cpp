// The overview window on the real Qt host, without the player module: it
// opens modally from the menu's entry, Return and the frame's close both
// bring the menu back unchanged, the menu takes no mouse or key input
// meanwhile, the movie element says why the player is not there, and the
// window opens centred over the menu. The player is warmed up only with
// about 2 GB of memory available.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>

#include "host/qt/movie_notice.h"
#include "host/qt/movie_player_settings.h"
#include "host/qt/movie_player_warm_up.h"
#include "host/qt/warm_up_memory.h"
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

// Waits for a marker posted behind whatever input handling posted: once it
// runs, so has all of that.
bool everythingPostedHasRun() {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    return QTest::qWaitFor([&] { return ran; }, 5000);
}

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
        ASSERT_TRUE(everythingPostedHasRun()) << "what the clicks and keys posted never ran";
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

// The notice says why, in one line: the module is missing, or the engine
// would refuse to start as root with its sandbox on (and would end the
// whole program) unless the sandbox is switched off.
TEST(OverviewOnQt, WithoutAPlayerANoticeSaysWhyAndReturnStillWorks) {
    const QByteArray sandboxOff = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    std::vector<std::pair<bool, MovieNotice>> cases{{true, MovieNotice::NotInstalled}};
    if (geteuid() == 0) cases.emplace_back(false, MovieNotice::RunsAsRoot);
    for (const auto& [optOut, expected] : cases) {
        if (optOut)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        else
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        Menu m;
        ASSERT_TRUE(m.openOverview([&](ScreenWindow& overview) {
            auto* notice = qobject_cast<QLabel*>(overview.childFor("flaOverview"));
            ASSERT_NE(notice, nullptr) << "the movie element holds no notice";
            EXPECT_EQ(notice->text(), movieNoticeText(expected));
            EXPECT_TRUE(notice->isVisible());
            EXPECT_TRUE(overview.rect().intersects(notice->geometry()));
            // Return lies over the movie and stays on top of it.
            QWidget* button = overview.childFor("cmdReturn");
            EXPECT_EQ(overview.childAt(button->geometry().center()), button);
            clickReturn(overview);
        }));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(m.host.endRequests, 0);
    }
    if (sandboxOff.isNull())
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    else
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandboxOff);
}

TEST(OverviewOnQt, OpensCentredOverTheMenu) {
    Menu m;
    m.window.move(5, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.window.frameGeometry().topLeft() == QPoint(5, 30); }, 2000));
    ASSERT_TRUE(m.openOverview([&](ScreenWindow& overview) {
        const QPoint offset = overview.frameGeometry().center() - m.window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "the overview's centre is off the menu's by " << offset.x() << ", "
                                               << offset.y();
        clickReturn(overview);
    }));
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

// The stored block with one text value replaced; its byte count follows.
std::vector<std::uint8_t> withText(std::vector<std::uint8_t> block, const std::u16string& from, const std::u16string& to) {
    const auto utf16 = [](const std::u16string& text) {
        std::vector<std::uint8_t> bytes;
        for (char16_t c : text + u'\0') bytes.insert(bytes.end(), {std::uint8_t(c & 0xff), std::uint8_t(c >> 8)});
        return bytes;
    };
    const std::vector<std::uint8_t> old = utf16(from), replacement = utf16(to);
    const auto at = std::search(block.begin(), block.end(), old.begin(), old.end());
    EXPECT_NE(at, block.end()) << "no stored text to replace";
    if (at == block.end()) return block;
    const auto count = at - 4;
    const auto size = static_cast<std::uint32_t>(replacement.size());
    std::copy_n(std::array<std::uint8_t, 4>{std::uint8_t(size), std::uint8_t(size >> 8), 0, 0}.begin(), 4, count);
    block.insert(block.erase(at, at + static_cast<std::ptrdiff_t>(old.size())), replacement.begin(), replacement.end());
    return block;
}

TEST(OverviewOnQt, PlayerGetsTheStoredSettingsInItsOwnTerms) {
    const auto stored = overviewPlayerSettingsBlock();
    const std::vector<std::uint8_t> block(stored.begin(), stored.end());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        MoviePlayerSettings expected;
    };
    const std::vector<Case> cases{
        {"the stored block", block, {"showAll", "high", "window", true}},
        {"other scale and quality", withText(withText(block, u"ShowAll", u"NoBorder"), u"High", u"AutoLow"),
         {"noBorder", "autolow", "window", true}},
        {"another window mode", withText(block, u"Window", u"Transparent"), {"showAll", "high", "transparent", true}},
        {"script access in capitals", withText(block, u"always", u"ALWAYS"), {"showAll", "high", "window", true}},
        {"script access refused", withText(block, u"always", u"sameDomain"), {"showAll", "high", "window", false}},
        {"an unreadable block", std::vector<std::uint8_t>(block.begin(), block.begin() + 100),
         MoviePlayerSettings{}},
    };
    for (const Case& c : cases) {
        const MoviePlayerSettings settings = moviePlayerSettingsFor(c.block);
        EXPECT_EQ(settings.scale, c.expected.scale) << c.what;
        EXPECT_EQ(settings.quality, c.expected.quality) << c.what;
        EXPECT_EQ(settings.wmode, c.expected.wmode) << c.what;
        EXPECT_EQ(settings.allowScriptAccess, c.expected.allowScriptAccess) << c.what;
    }
}

// /proc/meminfo as the kernel writes it, in kB.
TEST(OverviewOnQt, WarmsThePlayerUpOnlyWithAbout2GbAvailable) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"MemTotal:       24000000 kB\nMemFree:        20000000 kB\nMemAvailable:    2097152 kB\n", true},
        {"MemTotal:       24000000 kB\nMemFree:        20000000 kB\nMemAvailable:    2097151 kB\n", false},
        {"MemTotal:        8000000 kB\nMemFree:         3000000 kB\nMemAvailable:     900000 kB\n", false},
        {"MemAvailable:   23000000 kB\nBuffers:          100000 kB\n", true},
        {"MemTotal:       24000000 kB\nMemFree:        20000000 kB\n", false},
        {"", false},
    };
    for (const auto& [meminfo, enough] : cases) EXPECT_EQ(enoughMemoryToWarmUp(meminfo), enough) << meminfo;
}

}  // namespace
}  // namespace northwise
