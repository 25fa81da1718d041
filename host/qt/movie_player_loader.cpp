#include "host/qt/movie_player_loader.h"

#include <QFile>
#include <QLabel>
#include <QLibrary>

#include "host/host_platform.h"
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

}  // namespace

MoviePlayerSettings moviePlayerSettingsFor(const Element& movie) {
    MoviePlayerSettings settings;
    const PlayerSettingsResult decoded = decodePlayerSettings(movie.definition().playerSettings);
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

MoviePlayerLoader::~MoviePlayerLoader() = default;

CreateMoviePlayerFunction MoviePlayerLoader::createFunction() {
    if (!triedModule_) {
        triedModule_ = true;
        QLibrary module(QFile::decodeName(QByteArray::fromStdString(host_.programFolder())) +
                        QStringLiteral("/libnorthwise-player.so"));
        create_ = reinterpret_cast<CreateMoviePlayerFunction>(module.resolve("northwise_create_movie_player"));
    }
    return create_;
}

MoviePlayer* MoviePlayerLoader::playerFor(ScreenWindow& window, Element& movie) {
    std::erase_if(players_, [](const QPointer<MoviePlayer>& player) { return player.isNull(); });
    if (QWidget* existing = window.childFor(movie.name())) {
        for (const QPointer<MoviePlayer>& player : players_)
            if (player == existing) return player;
        return nullptr;
    }
    MoviePlayer* player = nullptr;
    if (CreateMoviePlayerFunction create = createFunction())
        player = create(&window, moviePlayerSettingsFor(movie),
                        [this](const QString& url) { host_.OpenWithShell(url.toStdString()); });
    QWidget* widget = player;
    if (player) {
        players_.emplace_back(player);
    } else {
        auto* notice = new QLabel(QStringLiteral("The movie player is not available."), &window);
        notice->setAlignment(Qt::AlignCenter);
        notice->setAutoFillBackground(true);
        widget = notice;
    }
    window.setChildFor(movie.name(), widget);
    widget->show();
    return player;
}

void MoviePlayerLoader::setMovie(ScreenWindow& window, Element& movie, const std::string& path) {
    if (MoviePlayer* player = playerFor(window, movie)) player->setMovie(QString::fromStdString(path));
}

void MoviePlayerLoader::play(ScreenWindow& window, Element& movie) {
    if (MoviePlayer* player = playerFor(window, movie)) player->play();
}

}  // namespace northwise
