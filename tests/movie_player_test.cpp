// The overview with the real player module: the movie plays in the window's
// movie rectangle, the player's sandbox refuses a local server and a file
// outside its folder, a link the movie opens reaches the desktop's opener,
// Return leaves no renderer process behind, and a missing movie leaves a
// blank stage and a working Return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "host/qt/qt_host.h"
#include "menu/main_menu.h"
#include "overview/overview_window.h"
#include "screens/overview_screen.h"

namespace northwise {
namespace {

// The real host, finding the player module where the build puts it, with
// the menu loaded as in the program: closing the overview must not leave
// the host without a window, which would end the program.
class HostBesideTheProgram : public QtHost {
public:
    HostBesideTheProgram() { showWindow(menu.load(), ShowMode::Modeless); }
    std::string programFolder() const override { return NORTHWISE_PROGRAM_DIR; }

    MainMenu menu{*this};
};

// Opens the overview as Imagelbloverview_Click does, with a movie of the
// test's choice; `whileOpen` runs inside the modal showing, then Return is
// clicked. Returns whether the showing ended.
bool showOverview(HostBesideTheProgram& host, const QString& movie, const std::function<void(ScreenWindow&)>& whileOpen) {
    OverviewWindow handlers(host);
    Screen& frmOverview = host.loadWindow(overviewScreen(), handlers);
    Element& flaOverview = frmOverview.element("flaOverview");
    host.setMovie(frmOverview, flaOverview, QFile::encodeName(movie).toStdString());
    host.playMovie(frmOverview, flaOverview);
    ScreenWindow* window = host.windowOf(frmOverview);
    bool ended = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        whileOpen(*window);
        if (QWidget* button = window->childFor("cmdReturn"))
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    });
    QTimer guard;  // a Return that does nothing must fail the test, not hang it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [window = QPointer<ScreenWindow>(window)] {
        ADD_FAILURE() << "the overview was still open after 50 s";
        if (window) window->close();
    });
    guard.start(50000);
    host.showWindow(frmOverview, ShowMode::Modal);
    ended = guard.isActive();
    return ended && !host.windowOf(frmOverview);
}

QImage movieImage(ScreenWindow& window) {
    QWidget* movie = window.childFor("flaOverview");
    return window.grab(movie->geometry().intersected(window.rect())).toImage().convertToFormat(QImage::Format_RGB32);
}

// Share of pixels within `tolerance` of a colour, per channel.
double shareNear(const QImage& image, QColor colour, int tolerance = 24) {
    qint64 near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            near += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                    std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return image.isNull() ? 0 : double(near) / (qint64(image.width()) * image.height());
}

// The slides' light-blue ground and the stage colour of the probe movie.
const QColor kSlideGround(0xe3, 0xef, 0xf9);
const QColor kProbeTeal(0x00, 0x80, 0x80);

bool waitForColour(ScreenWindow& window, QColor colour, int seconds) {
    return QTest::qWaitFor([&] { return shareNear(movieImage(window), colour) > 0.2; }, seconds * 1000);
}

qint64 differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

TEST(MoviePlayer, PlaysTheOverviewMovieInTheMovieRectangle) {
    HostBesideTheProgram host;
    const QString movie = QStringLiteral(NORTHWISE_PROGRAM_DIR "/resources/Overview/player/Overview.swf");
    ASSERT_TRUE(QFile::exists(movie)) << "the build did not copy the movie beside the program";
    EXPECT_TRUE(showOverview(host, movie, [](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kSlideGround, 30)) << "no slide on the stage within 30 s";
        const QImage first = movieImage(window);
        QTest::qWait(1000);
        const QImage second = movieImage(window);
        EXPECT_GT(differingPixels(first, second), 500) << "the movie does not move";
        EXPECT_GT(shareNear(second, kSlideGround), 0.2) << "the slides' ground is missing";
        EXPECT_GT(shareNear(second, QColor(0x1a, 0x2d, 0x5a), 40), 0.005) << "the slides' navy is missing";
    })) << "Return did not close the overview";
}

// A recording xdg-open, first on PATH for the rest of the test program.
struct RecordingOpener {
    QTemporaryDir folder;
    QString log = folder.filePath(QStringLiteral("calls"));
    RecordingOpener() {
        const QString script = folder.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(log).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + qgetenv("PATH"));
    }
    QString calls() const {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

bool makeProbe(const QString& out, const QString& blank, const QString& level1, const QString& level2) {
    return QProcess::execute(QStringLiteral(NORTHWISE_MAKE_MOVIE), {QStringLiteral("probe"), out, blank, level1, level2}) == 0;
}

TEST(MoviePlayer, SandboxRefusesLocalServerAndOtherFilesAndHandsLinksToTheDesktop) {
    RecordingOpener opener;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { ++connections; });

    // A movie outside the player's folder that, were it ever loaded, would
    // itself ask the desktop to open a telltale link.
    QTemporaryDir elsewhere, movieFolder;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.swf"));
    ASSERT_TRUE(makeProbe(outside, QStringLiteral("http://outside.invalid/loaded"), QStringLiteral("http://outside.invalid/1"),
                          QStringLiteral("http://outside.invalid/2")));
    const QString probe = movieFolder.filePath(QStringLiteral("probe.swf"));
    const QString link = QStringLiteral("http://www.northwise.example/probe-link");
    ASSERT_TRUE(makeProbe(probe, link, QStringLiteral("http://127.0.0.1:%1/level1.swf").arg(server.serverPort()),
                          QUrl::fromLocalFile(outside).toString()));

    HostBesideTheProgram host;
    EXPECT_TRUE(showOverview(host, probe, [&](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kProbeTeal, 30)) << "the probe movie did not start within 30 s";
        EXPECT_TRUE(QTest::qWaitFor([&] { return opener.calls().contains(link); }, 15000))
            << "the movie's getURL did not reach xdg-open; calls: " << opener.calls().toStdString();
        // The level loads went out in the same frame as the link; give any
        // that slipped through time to arrive.
        const QImage before = movieImage(window);
        QTest::qWait(1500);
        EXPECT_GT(differingPixels(before, movieImage(window)), 500) << "the movie stopped after its requests";
    }));
    EXPECT_EQ(connections, 0) << "the player reached a server on 127.0.0.1";
    EXPECT_FALSE(opener.calls().contains(QStringLiteral("outside.invalid")))
        << "the player loaded a file outside its folder";
    EXPECT_EQ(opener.calls().count(link), 1) << opener.calls().toStdString();
}

// The engine's renderer processes descended from this test program: the
// ones its zygote forked (they keep the zygote's command line). One outlives
// Return only while a page, view or profile of the player does.
int rendererProcesses() {
    QMap<qint64, qint64> parentOf;
    QMap<qint64, bool> engine;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid)), cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        parentOf[pid] = text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
        engine[pid] = cmdline.readAll().contains("--type=zygote");
    }
    int count = 0;
    for (auto it = engine.cbegin(); it != engine.cend(); ++it) {
        if (!it.value() || !engine.value(parentOf.value(it.key()))) continue;
        for (qint64 pid = it.key(); pid > 1; pid = parentOf.value(pid))
            if (pid == QCoreApplication::applicationPid()) {
                ++count;
                break;
            }
    }
    return count;
}

TEST(MoviePlayer, ReturnLeavesNoPlayerProcessBehind) {
    HostBesideTheProgram host;
    const QString movie = QStringLiteral(NORTHWISE_PROGRAM_DIR "/resources/Overview/player/Overview.swf");
    for (int opening = 1; opening <= 2; ++opening) {
        EXPECT_TRUE(showOverview(host, movie, [&](ScreenWindow& window) {
            ASSERT_TRUE(waitForColour(window, kSlideGround, 30)) << "opening " << opening << ": no slide within 30 s";
            EXPECT_EQ(rendererProcesses(), 1) << "opening " << opening;
        }));
        EXPECT_TRUE(QTest::qWaitFor([] { return rendererProcesses() == 0; }, 10000))
            << "after return " << opening << ", " << rendererProcesses()
            << " renderer process(es) still run: the player's page, view or profile was not deleted";
    }
}

TEST(MoviePlayer, MissingMovieLeavesABlankStageAndReturnWorks) {
    HostBesideTheProgram host;
    QTemporaryDir empty;
    EXPECT_TRUE(showOverview(host, empty.filePath(QStringLiteral("Overview.swf")), [](ScreenWindow& window) {
        QTest::qWait(1500);
        const QImage stage = movieImage(window);
        EXPECT_GT(shareNear(stage, Qt::black, 8), 0.95) << "the stage is not blank";
    }));
}

}  // namespace
}  // namespace northwise
