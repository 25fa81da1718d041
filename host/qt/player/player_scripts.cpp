// The text of the player page's scripts; see player_scripts.h.
#include "host/qt/player/player_scripts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "host/qt/player/byte_paths.h"
#include "host/ruffle_config.h"

namespace northwise {
namespace {

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The player's settings in Ruffle's terms (ruffle_config.h). Set before
// Ruffle's own script runs or, on a warmed-up page, into Ruffle's loaded
// namespace.
QString configScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    const RuffleSettings ruffle{settings.scale.toStdString(), settings.quality.toStdString(), settings.wmode.toStdString(),
                                settings.allowScriptAccess};
    return QString::fromStdString(
        ruffleConfigScript(ruffle, fileUrl(movie.folder).toString(QUrl::FullyEncoded).toStdString()));
}

QString movieScript(const MovieLocation& movie) {
    const QJsonObject url{{QStringLiteral("url"), fileUrl(movie.folder + movie.name).toString(QUrl::FullyEncoded)}};
    // Keep this to a single arg call: a second one chained on would take a "%20" in the inserted
    // URL for a placeholder.
    return QStringLiteral("window.northwiseMovie = %1.url;").arg(compactJson(url));
}

}  // namespace

QString pageStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    return configScript(settings, movie) + movieScript(movie);
}

QString warmUpStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    // The flag stands in for the movie's URL; the movie argument only supplies the folder for the
    // settings.
    return configScript(settings, movie) + QStringLiteral("window.northwiseWarmUp = true;");
}

QString playOnWarmPageScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    // The settings go in again because the page was started with those of the warm-up, and the
    // movie's variable must be set before the call reads it.
    return pageStartScript(settings, movie) + QStringLiteral("northwisePlay(window.northwiseMovie);");
}

QString reportDrawnScript() {
    // The outer callback runs before a frame is painted, the inner one before the next, when the
    // first has been through. The title check keeps an earlier failure from being overwritten.
    return QStringLiteral(
               "requestAnimationFrame(() => requestAnimationFrame(() => {"
               " if (document.title !== '%1') document.title = '%2'; }));")
        .arg(kFailedTitle, kDrawnTitle);
}

}  // namespace northwise
