// Puts the movie player, its stand-in or a notice into a movie element; see
// movie_player_loader.h.
#include "host/qt/movie_player_loader.h"

#include <unistd.h>

#include <QByteArray>

#include "host/host_platform.h"
#include "host/qt/movie_notice_label.h"
#include "host/qt/movie_player_settings.h"
#include "host/qt/player_after_first_frame.h"
#include "host/qt/screen_window.h"
#include "host/qt/shared_gl_context.h"
#include "host/qt/web_engine_copy.h"

namespace northwise {

namespace {

// The web engine ends the whole program when it starts as root with its
// sandbox on, so it is never started then.
bool engineWouldRefuseToStart() {
    if (geteuid() != 0) return false;
    return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") &&
           !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"));
}

// The build names the module's file.
std::string modulePath(const HostPlatform& host) { return host.programFolder() + "/" NORTHWISE_PLAYER_MODULE; }

}  // namespace

// The engine's library from memory where the warm-up's reading unpacked it
// there, before the module that needs it; the engine's helpers then find
// it too.
bool MoviePlayerLoader::openModule() {
    WebEngineCopyFile* copy = reading_.webEngineCopy();
    if (copy && !module_.triedToOpen() && openWebEngineCopy(copy->fd(), host_.programFolder() + "/lib"))
        copy->publish();
    return module_.open(modulePath(host_));
}

MoviePlayerLoader::~MoviePlayerLoader() { endWarmUp(); }

void MoviePlayerLoader::loadModuleAhead() {
    if (!engineWouldRefuseToStart()) openModule();
}

bool MoviePlayerLoader::aPlayerShows() {
    std::erase_if(players_, [](const QPointer<MoviePlayer>& player) { return player.isNull(); });
    return !players_.empty();
}

void MoviePlayerLoader::warmUp(const std::string& path) {
    if (engineWouldRefuseToStart() || !openModule()) return;
    // A player showing now runs the engine already.
    if (!aPlayerShows()) module_.warmUp(QByteArray::fromStdString(path));
}

void MoviePlayerLoader::endWarmUp() { module_.endWarmUp(); }

// Null where the engine would refuse to start or the module cannot make a
// player. Before the module is loaded, the stand-in paints first and loads
// it after.
MoviePlayer* MoviePlayerLoader::makePlayer(ScreenWindow& window, const MoviePlayerSettings& settings) {
    if (engineWouldRefuseToStart()) return nullptr;
    const OpenLinkFunction openLink = [this](const QString& url) { host_.OpenWithShell(url.toStdString()); };
    if (!module_.triedToOpen() && PlayerModule::present(modulePath(host_)))
        return new PlayerAfterFirstFrame(
            &window, [this, settings, openLink](QWidget* parent, const QByteArray& path, bool play) -> QWidget* {
                MoviePlayer* inner = openModule() ? module_.create(parent, settings, openLink) : nullptr;
                if (!inner) return makeMovieNotice(MovieNotice::NotInstalled, parent);
                inner->setMovie(path);
                if (play) inner->play();
                return inner;
            },
            // Read in one pass, the files come sooner than a page at a time
            // against the pass: the user now waits for it, at full speed,
            // started now if the warm-up has not started it yet. The
            // engine's OpenGL context is made meanwhile, while the drive
            // works (once the read-ahead has its list: the context's
            // plugins, read between two reads of the list, would cost a
            // DVD drive two trips), and the engine starts while its page's
            // files come.
            [this](QObject* context, std::function<void()> then) {
                if (!reading_.running() && !reading_.start(host_.programFolder(), context, [] {})) {
                    then();
                    return;
                }
                reading_.hurry();
                reading_.whenUnderWay(context, [] { provideSharedGlContext(); });
                reading_.whenEngineFilesRead(context, std::move(then));
            },
            [this] { return reading_.share(); });
    return openModule() ? module_.create(&window, settings, openLink) : nullptr;
}

MoviePlayer* MoviePlayerLoader::playerFor(ScreenWindow& window, Element& movie) {
    aPlayerShows();  // forgets the players that are gone
    if (QWidget* existing = window.childFor(movie.name())) {
        for (const QPointer<MoviePlayer>& player : players_)
            if (player == existing) return player;
        return nullptr;
    }
    MoviePlayer* player = makePlayer(window, moviePlayerSettingsFor(movie.definition().playerSettings));
    QWidget* widget = player;
    if (player)
        players_.emplace_back(player);
    else
        widget = makeMovieNotice(engineWouldRefuseToStart() ? MovieNotice::RunsAsRoot : MovieNotice::NotInstalled,
                                 &window);
    window.setChildFor(movie.name(), widget);
    widget->show();
    return player;
}

void MoviePlayerLoader::setMovie(ScreenWindow& window, Element& movie, const std::string& path) {
    if (MoviePlayer* player = playerFor(window, movie)) player->setMovie(QByteArray::fromStdString(path));
}

void MoviePlayerLoader::play(ScreenWindow& window, Element& movie) {
    if (MoviePlayer* player = playerFor(window, movie)) player->play();
}

}  // namespace northwise
