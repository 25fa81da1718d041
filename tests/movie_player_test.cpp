// The overview with the real player module: the movie plays in the window's
// movie rectangle, also from a folder whose name is not UTF-8; files beside
// the movie load and nothing else does (no local server, no other folder); a
// movie's links reach the desktop's opener only on the user's click or key,
// one each; a corrupt movie, missing runtime files and a crashed renderer
// show the program's own notice; Return leaves no renderer process behind,
// and a missing movie leaves a blank stage and a working Return. Opened
// cold, the stage says it is loading until the movie plays; a player warmed
// up on idle is taken over by the opening, and one whose renderer died
// before it gives way to a fresh player.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>

#include "assets/house_colours.h"
#include "host/program_path.h"
#include "host/qt/movie_notice.h"
#include "host/qt/qt_host.h"
#include "menu/main_menu.h"
#include "overview/overview_window.h"
#include "screens/overview_screen.h"

namespace northwise {
namespace {

const QByteArray kBuildFolder = NORTHWISE_PROGRAM_DIR;

// The real host, finding the player module in a program folder (the build's
// unless told), with the menu loaded as in the program: closing the overview
// must not leave the host without a window, which would end the program.
class HostBesideTheProgram : public QtHost {
public:
    enum class WarmUp { No, Yes };

    explicit HostBesideTheProgram(QByteArray folder = kBuildFolder, WarmUp warmUp = WarmUp::No)
        : folder_(std::move(folder)) {
        Screen& frmMain = menu.load();
        showWindow(frmMain, ShowMode::Modeless);
        if (warmUp == WarmUp::Yes) warmUpMoviePlayer(frmMain, programFilePath(programFolder(), kOverviewMovie));
    }
    std::string programFolder() const override { return folder_.toStdString(); }

    MainMenu menu{*this};

private:
    QByteArray folder_;
};

QByteArray overviewMovieIn(const QByteArray& programFolder) {
    return QByteArray::fromStdString(programFilePath(programFolder.toStdString(), kOverviewMovie));
}

// Opens the overview as Imagelbloverview_Click does, with a movie of the
// test's choice; `whileOpen` runs inside the modal showing, then Return is
// clicked. Returns whether the showing ended.
bool showOverview(HostBesideTheProgram& host, const QByteArray& movie, const std::function<void(ScreenWindow&)>& whileOpen) {
    OverviewWindow handlers(host);
    Screen& frmOverview = host.loadWindow(overviewScreen(), handlers);
    Element& flaOverview = frmOverview.element("flaOverview");
    host.setMovie(frmOverview, flaOverview, movie.toStdString());
    host.playMovie(frmOverview, flaOverview);
    ScreenWindow* window = host.windowOf(frmOverview);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        whileOpen(*window);
        if (QWidget* button = window->childFor("cmdReturn"))
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    });
    QTimer guard;  // a Return that does nothing must fail the test, not hang it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [window = QPointer<ScreenWindow>(window)] {
        ADD_FAILURE() << "the overview was still open after 300 s";
        if (window) window->close();
    });
    guard.start(300000);
    host.showWindow(frmOverview, ShowMode::Modal);
    return guard.isActive() && !host.windowOf(frmOverview);
}

// Polls a few times a second: a tighter loop of grabs would starve the
// engine, which runs its own work on this same thread.
bool waitUntil(const std::function<bool()>& condition, int seconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.hasExpired(seconds * 1000)) return false;
        QTest::qWait(150);
    }
    return true;
}

QImage movieImage(ScreenWindow& window) {
    QWidget* movie = window.childFor("flaOverview");
    return window.grab(movie->geometry().intersected(window.rect())).toImage().convertToFormat(QImage::Format_RGB32);
}

// Share of pixels within `tolerance` of a colour, per channel.
double shareNear(const QImage& image, QColor colour, int tolerance = 24) {
    if (image.isNull()) return 0;
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += near(qRed(line[x]), colour.red()) && near(qGreen(line[x]), colour.green()) &&
                     near(qBlue(line[x]), colour.blue());
    }
    return double(count) / (qint64(image.width()) * image.height());
}

// On a quiet machine the first frame comes within seconds; on two cores
// shared with a dozen busy processes the engine needs a minute and more to
// compile the player's runtime.
constexpr int kFirstFrameSeconds = 150;

// The slides' light-blue ground and the stage colour of the probe movies.
const QColor kSlideGround(house::groundTop);
const QColor kProbeTeal(0x00, 0x80, 0x80);

bool waitForColour(ScreenWindow& window, QColor colour, int seconds, double share = 0.2, int tolerance = 24) {
    return waitUntil([&] { return shareNear(movieImage(window), colour, tolerance) > share; }, seconds);
}

qint64 differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The notice the movie element shows, if it shows one.
QString noticeOn(ScreenWindow& window) {
    auto* notice = window.findChild<QLabel*>();
    return notice && notice->isVisible() ? notice->text() : QString();
}

void expectPlaysTheOverview(ScreenWindow& window) {
    ASSERT_TRUE(waitForColour(window, kSlideGround, kFirstFrameSeconds)) << "no slide on the stage within " << kFirstFrameSeconds << " s";
    // The slide fades in with its title band sliding in.
    EXPECT_TRUE(waitForColour(window, QColor(house::navy), 20, 0.005, 40)) << "the slides' navy is missing";
    const QImage first = movieImage(window);
    QImage later;
    EXPECT_TRUE(waitUntil([&] { return differingPixels(first, later = movieImage(window)) > 500; }, 30))
        << "the movie does not move";
    EXPECT_GT(shareNear(later, kSlideGround), 0.2) << "the slides' ground is missing";
}

// The program's folder as the build lays it out (the player module, its page
// and runtime files and the movie), copied to `folder` but for the runtime
// files `leaveOut` names.
void copyProgramFolder(const QByteArray& folder, const std::function<bool(const QString&)>& leaveOut = {}) {
    namespace fs = std::filesystem;
    const fs::path from(kBuildFolder.toStdString()), to(folder.toStdString());
    const fs::path player(kOverviewMovieFolder);
    fs::create_directories(to / player / "ruffle");
    fs::copy_file(from / NORTHWISE_PLAYER_MODULE, to / NORTHWISE_PLAYER_MODULE);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from / player)) {
        const fs::path relative = fs::relative(entry.path(), from);
        if (entry.is_directory() || (leaveOut && leaveOut(QString::fromStdString(entry.path().filename())))) continue;
        fs::copy_file(entry.path(), to / relative);
    }
}

// The program's folder named with a Latin-1 byte, which is not UTF-8: the
// paths reach the module, the page, the runtime and the movie as bytes.
TEST(MoviePlayer, PlaysTheOverviewMovieFromAFolderWhoseNameIsNotUtf8) {
    QTemporaryDir temporary;
    const QByteArray folder = QFile::encodeName(temporary.path()) + "/lat\xe9in";
    copyProgramFolder(folder);
    {
        HostBesideTheProgram host(folder);
        EXPECT_TRUE(showOverview(host, overviewMovieIn(folder), expectPlaysTheOverview))
            << "Return did not close the overview";
    }
    std::filesystem::remove_all(folder.toStdString());  // Qt cannot name it to remove it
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
    QStringList calls() const {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }
};

// The player's decisions from its debug log: the request guard's on each
// request ("allowed"/"refused" and the URL) and the page's on each link the
// movie opens ("to the desktop:", "refused, ...").
struct PlayerLog {
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;
    PlayerLog() {
        lines.clear();
        QLoggingCategory::setFilterRules(
            QStringLiteral("northwise.player.requests.debug=true\nnorthwise.player.page.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            const QByteArray category(context.category ? context.category : "");
            if (category == "northwise.player.requests" || category == "northwise.player.page")
                lines << message;
            else if (previous)
                previous(type, context, message);
        });
    }
    ~PlayerLog() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // Whether a line from `from` on holds both texts.
    bool has(const QString& decision, const QString& what, qsizetype from = 0) const {
        return !lines.mid(from).filter(decision).filter(what).isEmpty();
    }
    qsizetype count(const QString& decision) const { return lines.filter(decision).size(); }
    std::string text() const { return lines.join('\n').toStdString(); }
};

bool makeMovie(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral(NORTHWISE_MAKE_MOVIE), arguments) == 0;
}

TEST(MoviePlayer, SandboxRefusesLocalServerAndOtherFolders) {
    RecordingOpener opener;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { ++connections; });

    // A movie outside the player's folder that, were it ever loaded, would
    // itself ask the desktop to open a telltale link.
    QTemporaryDir elsewhere, movieFolder;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.swf"));
    ASSERT_TRUE(makeMovie({"probe", outside, "http://outside.invalid/loaded", "http://outside.invalid/1",
                           "http://outside.invalid/2"}));
    const QString probe = movieFolder.filePath(QStringLiteral("probe.swf"));
    ASSERT_TRUE(makeMovie({"probe", probe, "http://www.northwise.example/probe-link",
                           QStringLiteral("http://127.0.0.1:%1/level1.swf").arg(server.serverPort()),
                           QUrl::fromLocalFile(outside).toString()}));

    PlayerLog log;
    HostBesideTheProgram host;
    EXPECT_TRUE(showOverview(host, QFile::encodeName(probe), [&](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kProbeTeal, kFirstFrameSeconds)) << "the probe movie did not start";
        // The loads and the link went out in the first frame: each load has
        // been refused, by the guard or before it by the engine, once the
        // runtime has given up on it. A loaded engine may skip frames for a
        // while, so the movie's motion is waited for, not timed.
        const QImage before = movieImage(window);
        const auto refused = [&](const QString& file) {
            return log.has("refused", file) || log.has("Error during movie loading", file);
        };
        EXPECT_TRUE(waitUntil([&] { return refused("level1.swf"); }, 20))
            << "the local server's movie was never refused:\n" << log.text();
        EXPECT_TRUE(waitUntil([&] { return refused("outside.swf"); }, 20))
            << "the movie in another folder was never refused:\n" << log.text();
        EXPECT_TRUE(waitUntil([&] { return log.has("refused, no click", "probe-link"); }, 20))
            << "no decision on the movie's link:\n" << log.text();
        EXPECT_TRUE(waitUntil([&] { return differingPixels(before, movieImage(window)) > 500; }, 30))
            << "the movie stopped after its requests";
    }));
    EXPECT_FALSE(log.has("allowed", "level1.swf") || log.has("allowed", "outside.swf")) << log.text();
    EXPECT_EQ(connections, 0) << "the player reached a server on 127.0.0.1";
    EXPECT_EQ(opener.calls(), QStringList()) << "a link reached the desktop without a click, or the outside movie ran";
}

TEST(MoviePlayer, LinksReachTheDesktopOnlyOnTheUsersClickOrKeyOneEach) {
    RecordingOpener opener;
    QTemporaryDir folder;
    const QString flood = folder.filePath(QStringLiteral("flood.swf"));
    const QString link = QStringLiteral("https://www.northwise.example/flood");
    // Every frame asks for all of these; only the last may ever go out.
    ASSERT_TRUE(makeMovie({"flood", flood, "file:///etc/hostname", "javascript:void(0)", "ftp://files.example/x",
                           "data:text/html,x", link}));

    PlayerLog log;
    HostBesideTheProgram host;
    EXPECT_TRUE(showOverview(host, QFile::encodeName(flood), [&](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kProbeTeal, kFirstFrameSeconds)) << "the flood movie did not start";
        // The movie asks for the link on every frame: once the page has
        // refused it, nothing went out unasked.
        EXPECT_TRUE(waitUntil([&] { return log.has("refused, no click", link); }, 20))
            << "the page never refused the unasked link:\n" << log.text();
        EXPECT_EQ(log.count("to the desktop"), 0) << "links went out with no user action:\n" << log.text();
        EXPECT_EQ(opener.calls(), QStringList()) << "links went out with no user action";

        // Each gesture lets one link through: once the page has refused the
        // movie's next request after it, no second one went out.
        const auto oneLinkPer = [&](const char* gesture, const std::function<void()>& act, qsizetype handed) {
            act();
            EXPECT_TRUE(waitUntil([&] { return opener.calls().size() >= handed; }, 20))
                << gesture << " let no link through:\n" << log.text();
            const qsizetype since = log.lines.size();
            EXPECT_TRUE(waitUntil([&] { return log.has("refused, no click", link, since); }, 20))
                << "the page never refused the link after " << gesture << ":\n" << log.text();
            EXPECT_EQ(log.count("to the desktop"), handed) << gesture << ": more than one link:\n" << log.text();
            EXPECT_EQ(opener.calls(), QStringList(handed, link)) << gesture << ": one web link each";
        };
        QWidget* movie = window.childFor("flaOverview");
        const QPoint inside = movie->geometry().intersected(window.rect()).center();
        oneLinkPer("a click", [&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inside); }, 1);
        oneLinkPer("a key press", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Space); }, 2);
    }));
}

TEST(MoviePlayer, FilesBesideTheMovieLoadAndFilesOutsideItsFolderDoNot) {
    PlayerLog requests;
    QTemporaryDir folder;
    ASSERT_TRUE(makeMovie({"sidefiles", folder.path()}));
    HostBesideTheProgram host;
    EXPECT_TRUE(showOverview(host, QFile::encodeName(folder.filePath("movie/side.swf")), [&](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kProbeTeal, kFirstFrameSeconds, 0.05)) << "the movie did not start";
        EXPECT_TRUE(waitForColour(window, QColor(0xff, 0x80, 0x00), 20, 0.05)) << "the picture beside it did not show";
        EXPECT_TRUE(waitForColour(window, QColor(0x00, 0xc0, 0x00), 20, 0.05)) << "the sub-movie beside it did not show";
        EXPECT_TRUE(waitUntil([&] { return requests.has("allowed", "music.mp3"); }, 20)) << requests.text();
        EXPECT_TRUE(waitUntil([&] { return requests.has("allowed", "video.flv"); }, 20)) << requests.text();
        EXPECT_TRUE(waitUntil([&] { return requests.has("refused", "outside.jpg"); }, 20)) << requests.text();
        // Asked for in the frame that asked for the pictures that show.
        EXPECT_LT(shareNear(movieImage(window), QColor(0x80, 0x00, 0x80)), 0.01) << "the picture outside its folder showed";
    }));
    EXPECT_FALSE(requests.has("allowed", "outside.jpg"));
}

// The runtime's own error panel, with its links, never shows: the movie
// element says in the program's words that this movie cannot play.
TEST(MoviePlayer, ACorruptMovieOrMissingRuntimeFilesShowTheProgramsNotice) {
    QTemporaryDir temporary;
    const QByteArray corrupt = QFile::encodeName(temporary.filePath("corrupt.swf"));
    QFile file(QFile::decodeName(corrupt));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    file.write(noise);
    file.close();

    const QByteArray noWasm = QFile::encodeName(temporary.filePath("no-wasm"));
    copyProgramFolder(noWasm, [](const QString& name) { return name.endsWith(".wasm"); });
    const QByteArray noCore = QFile::encodeName(temporary.filePath("no-core"));
    copyProgramFolder(noCore, [](const QString& name) { return name.startsWith("core.ruffle."); });

    const std::vector<std::tuple<const char*, QByteArray, QByteArray>> cases{
        {"a corrupt movie", kBuildFolder, corrupt},
        {"no .wasm files", noWasm, overviewMovieIn(noWasm)},
        {"no core .js files", noCore, overviewMovieIn(noCore)},
    };
    for (const auto& [what, programFolder, movie] : cases) {
        HostBesideTheProgram host(programFolder);
        EXPECT_TRUE(showOverview(host, movie, [&, what = what](ScreenWindow& window) {
            EXPECT_TRUE(waitUntil([&] { return !noticeOn(window).isEmpty(); }, kFirstFrameSeconds)) << what << ": no notice";
            EXPECT_EQ(noticeOn(window), movieNoticeText(MovieNotice::CannotPlay)) << what;
        })) << what;
    }
}

// The engine's renderer processes descended from this test program: the
// ones its zygote forked (they keep the zygote's command line). One outlives
// Return only while a page, view or profile of the player does.
QList<qint64> rendererProcesses() {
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
    QList<qint64> renderers;
    for (auto it = engine.cbegin(); it != engine.cend(); ++it) {
        if (!it.value() || !engine.value(parentOf.value(it.key()))) continue;
        for (qint64 pid = it.key(); pid > 1; pid = parentOf.value(pid))
            if (pid == QCoreApplication::applicationPid()) {
                renderers << it.key();
                break;
            }
    }
    return renderers;
}

TEST(MoviePlayer, ReturnLeavesNoPlayerProcessBehind) {
    HostBesideTheProgram host;
    for (int opening = 1; opening <= 2; ++opening) {
        EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), [&](ScreenWindow& window) {
            ASSERT_TRUE(waitForColour(window, kSlideGround, kFirstFrameSeconds)) << "opening " << opening << ": no slide";
            EXPECT_EQ(rendererProcesses().size(), 1) << "opening " << opening;
        }));
        EXPECT_TRUE(waitUntil([] { return rendererProcesses().isEmpty(); }, 10))
            << "after return " << opening << ", " << rendererProcesses().size()
            << " renderer process(es) still run: the player's page, view or profile was not deleted";
    }
}

TEST(MoviePlayer, ACrashedRendererIsSaidAndTheNextOpeningPlays) {
    HostBesideTheProgram host;
    EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), [&](ScreenWindow& window) {
        ASSERT_TRUE(waitForColour(window, kSlideGround, kFirstFrameSeconds)) << "no slide";
        const QList<qint64> renderers = rendererProcesses();
        ASSERT_FALSE(renderers.isEmpty());
        QElapsedTimer clock;
        clock.start();
        for (qint64 pid : renderers) kill(static_cast<pid_t>(pid), SIGKILL);
        EXPECT_TRUE(waitUntil([&] { return !noticeOn(window).isEmpty(); }, 10)) << "no notice after the renderer died";
        std::cout << "[ figure   ] notice " << clock.elapsed() << " ms after the renderer was killed\n";
        EXPECT_EQ(noticeOn(window), movieNoticeText(MovieNotice::Stopped));
    }));
    EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), expectPlaysTheOverview)) << "the next opening";
}

// The test before may still be ending its renderer, which a slow machine
// keeps alive long enough to be taken for the warm one.
bool noRendererLeft() {
    return waitUntil([] { return rendererProcesses().isEmpty(); }, 10);
}

// A player warmed up on idle: its renderer runs before any opening.
bool warmRendererRuns() {
    return waitUntil([] { return rendererProcesses().size() == 1; }, kFirstFrameSeconds);
}

TEST(MoviePlayer, APlayerWarmedUpOnIdleIsTakenOverByTheOpeningAndPlays) {
    ASSERT_TRUE(noRendererLeft()) << "a renderer of an earlier test still runs";
    HostBesideTheProgram host(kBuildFolder, HostBesideTheProgram::WarmUp::Yes);
    ASSERT_TRUE(warmRendererRuns()) << "no renderer started while the menu was idle";
    const qint64 warmRenderer = rendererProcesses().value(0);
    EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), [&](ScreenWindow& window) {
        expectPlaysTheOverview(window);
        EXPECT_EQ(rendererProcesses(), QList<qint64>{warmRenderer}) << "the opening did not take the warm player over";
    }));
    EXPECT_TRUE(waitUntil([] { return rendererProcesses().isEmpty(); }, 10)) << "the warm player outlived Return";
}

// Light grey letters on the black stage, before the movie's first frame.
bool showsLoadingLine(ScreenWindow& window) {
    const QImage stage = movieImage(window);
    return shareNear(stage, QColor(house::greyText), 30) > 0.0005 && shareNear(stage, Qt::black, 8) > 0.9;
}

TEST(MoviePlayer, OpenedColdTheStageSaysItIsLoadingThenPlays) {
    HostBesideTheProgram host;  // no warm-up, as with little memory to spare
    EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), [&](ScreenWindow& window) {
        EXPECT_TRUE(waitUntil([&] { return showsLoadingLine(window); }, 10)) << "no loading line on the stage";
        expectPlaysTheOverview(window);
    }));
}

TEST(MoviePlayer, AWarmRendererThatDiesBeforeTheOpeningGivesWayToAFreshPlayer) {
    ASSERT_TRUE(noRendererLeft()) << "a renderer of an earlier test still runs";
    HostBesideTheProgram host(kBuildFolder, HostBesideTheProgram::WarmUp::Yes);
    ASSERT_TRUE(warmRendererRuns()) << "no renderer started while the menu was idle";
    const QList<qint64> warm = rendererProcesses();
    for (qint64 pid : warm) kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(waitUntil([] { return rendererProcesses().isEmpty(); }, 10));
    EXPECT_TRUE(showOverview(host, overviewMovieIn(kBuildFolder), [&](ScreenWindow& window) {
        expectPlaysTheOverview(window);
        EXPECT_EQ(noticeOn(window), QString());
    }));
}

TEST(MoviePlayer, MissingMovieLeavesABlankStageAndReturnWorks) {
    HostBesideTheProgram host;
    QTemporaryDir empty;
    EXPECT_TRUE(showOverview(host, QFile::encodeName(empty.filePath(QStringLiteral("Overview.swf"))), [](ScreenWindow& window) {
        // The stand-in makes the player after its first frame; the player
        // decides at once, and a player going to play paints the loading
        // line before any engine (and any panel of its) can start.
        QWidget* standIn = window.childFor("flaOverview");
        EXPECT_TRUE(waitUntil([&] { return !standIn->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty(); }, 20))
            << "the player never took the stand-in's place";
        const QImage stage = movieImage(window);
        EXPECT_GT(shareNear(stage, Qt::black, 8), 0.95) << "the stage is not blank";
        EXPECT_FALSE(showsLoadingLine(window)) << "the player went to play a missing movie";
        EXPECT_EQ(noticeOn(window), QString());
        EXPECT_TRUE(rendererProcesses().isEmpty()) << "an engine started for a missing movie";
    }));
}

}  // namespace
}  // namespace northwise
