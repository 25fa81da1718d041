#include "host/qt/movie_player_loader.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>

#include "host/host_platform.h"
#include "host/qt/screen_window.h"

namespace northwise {

MoviePlayerLoader::~MoviePlayerLoader() = default;

CreateMoviePlayerFunction MoviePlayerLoader::createFunction() {
    if (!triedModule_) {
        triedModule_ = true;
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/libnorthwise-player.so"));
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
        player = create(&window, MoviePlayerSettings{},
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
