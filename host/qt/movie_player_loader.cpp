#include "host/qt/movie_player_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QByteArray>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "host/host_platform.h"
#include "host/qt/movie_notice.h"
#include "host/qt/screen_window.h"
#include "screens/player_settings.h"

namespace northwise {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "ShowAll" and "High" as the player spells them: "showAll", "high".
QString playerWord(std::string_view stored) {
    QString word = fromUtf8(stored);
    if (!word.isEmpty()) word[0] = word[0].toLower();
    return word;
}

// The web engine ends the whole program when it starts as root with its
// sandbox on, so it is never started then.
bool engineWouldRefuseToStart() {
    if (geteuid() != 0) return false;
    return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") &&
           !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"));
}

std::string modulePath(const HostPlatform& host) { return host.programFolder() + "/libnorthwise-player.so"; }

// Stands in for the player while the module is not loaded yet: it paints
// the loading line at once, and only then loads the module and puts the
// player (or the notice) inside itself, so the window's first frame never
// waits for the web engine's libraries.
class PlayerAfterFirstFrame : public MoviePlayer {
public:
    using MakeFunction = std::function<QWidget*(QWidget* parent, const QByteArray& movie, bool play)>;

    PlayerAfterFirstFrame(QWidget* parent, MakeFunction make) : MoviePlayer(parent), make_(std::move(make)) {
        setAutoFillBackground(true);
        setMovieStageColours(*this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    void setMovie(const QByteArray& path) override { movie_ = path; }
    void play() override {
        playRequested_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (made_) return;
        made_ = true;
        if (playRequested_ && access(movie_.constData(), R_OK) == 0) paintLoadingLine(*this);
        QTimer::singleShot(0, this, [this] {
            QWidget* inner = make_(this, movie_, playRequested_);
            layout()->addWidget(inner);
            inner->show();
        });
    }

private:
    MakeFunction make_;
    QByteArray movie_;
    bool playRequested_ = false;
    bool made_ = false;
};

}  // namespace

MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock) {
    MoviePlayerSettings settings;
    const PlayerSettingsResult decoded = decodePlayerSettings(storedBlock);
    // The stored block is constant and tested; were it ever unreadable, the
    // player's own defaults are the same settings.
    const auto* stored = std::get_if<PlayerSettings>(&decoded);
    if (!stored) return settings;
    if (!stored->Scale().empty()) settings.scale = playerWord(stored->Scale());
    if (!stored->Quality().empty()) settings.quality = fromUtf8(stored->Quality()).toLower();
    if (!stored->WMode().empty()) settings.wmode = fromUtf8(stored->WMode()).toLower();
    settings.allowScriptAccess = fromUtf8(stored->AllowScriptAccess()).compare(QStringLiteral("always"), Qt::CaseInsensitive) == 0;
    return settings;
}

MoviePlayerLoader::~MoviePlayerLoader() { endWarmUp(); }

// The module is opened by the folder's bytes: a folder name that is not
// valid UTF-8 would not survive the trip through a QString.
CreateMoviePlayerFunction MoviePlayerLoader::createFunction() {
    if (!triedModule_) {
        triedModule_ = true;
        module_ = dlopen(modulePath(host_).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_)
            create_ = reinterpret_cast<CreateMoviePlayerFunction>(dlsym(module_, "northwise_create_movie_player"));
    }
    return create_;
}

void MoviePlayerLoader::loadModuleAhead() {
    if (!engineWouldRefuseToStart()) createFunction();
}

void MoviePlayerLoader::warmUp(const std::string& path) {
    if (engineWouldRefuseToStart() || !createFunction()) return;
    // A player showing now runs the engine already.
    std::erase_if(players_, [](const QPointer<MoviePlayer>& player) { return player.isNull(); });
    if (!players_.empty()) return;
    if (auto warm = reinterpret_cast<WarmUpMoviePlayerFunction>(dlsym(module_, "northwise_warm_up_movie_player")))
        warm(QByteArray::fromStdString(path));
}

void MoviePlayerLoader::endWarmUp() {
    if (!create_) return;
    if (auto end = reinterpret_cast<EndMoviePlayerWarmUpFunction>(dlsym(module_, "northwise_end_movie_player_warm_up")))
        end();
}

MoviePlayer* MoviePlayerLoader::playerFor(ScreenWindow& window, Element& movie) {
    std::erase_if(players_, [](const QPointer<MoviePlayer>& player) { return player.isNull(); });
    if (QWidget* existing = window.childFor(movie.name())) {
        for (const QPointer<MoviePlayer>& player : players_)
            if (player == existing) return player;
        return nullptr;
    }
    const MoviePlayerSettings settings = moviePlayerSettingsFor(movie.definition().playerSettings);
    const OpenLinkFunction openLink = [this](const QString& url) { host_.OpenWithShell(url.toStdString()); };
    MoviePlayer* player = nullptr;
    MovieNotice notice = MovieNotice::RunsAsRoot;
    if (!engineWouldRefuseToStart()) {
        notice = MovieNotice::NotInstalled;
        if (!triedModule_ && access(modulePath(host_).c_str(), R_OK) == 0)
            player = new PlayerAfterFirstFrame(
                &window, [this, settings, openLink](QWidget* parent, const QByteArray& path, bool play) -> QWidget* {
                    CreateMoviePlayerFunction create = createFunction();
                    MoviePlayer* inner = create ? create(parent, settings, openLink) : nullptr;
                    if (!inner) return makeMovieNotice(MovieNotice::NotInstalled, parent);
                    inner->setMovie(path);
                    if (play) inner->play();
                    return inner;
                });
        else if (CreateMoviePlayerFunction create = createFunction())
            player = create(&window, settings, openLink);
    }
    QWidget* widget = player;
    if (player)
        players_.emplace_back(player);
    else
        widget = makeMovieNotice(notice, &window);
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
