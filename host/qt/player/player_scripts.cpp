// The text of the player page's scripts; see player_scripts.h.
#include "host/qt/player/player_scripts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "host/qt/player/byte_paths.h"

namespace northwise {
namespace {

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The player's settings in Ruffle's terms. Set before Ruffle's own script
// runs or, on a warmed-up page, into Ruffle's loaded namespace.
QString configScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    const QJsonObject config{
        {QStringLiteral("scale"), settings.scale},
        {QStringLiteral("quality"), settings.quality},
        {QStringLiteral("wmode"), settings.wmode},
        {QStringLiteral("allowScriptAccess"), settings.allowScriptAccess},
        {QStringLiteral("autoplay"), QStringLiteral("on")},
        {QStringLiteral("splashScreen"), false},
        {QStringLiteral("unmuteOverlay"), QStringLiteral("hidden")},
        {QStringLiteral("contextMenu"), QStringLiteral("off")},
        // Margins beyond the stage show the movie's own ground, not black bars.
        {QStringLiteral("letterbox"), QStringLiteral("off")},
        {QStringLiteral("polyfills"), false},
        // Links go to the page without asking; the page hands them on.
        {QStringLiteral("openUrlMode"), QStringLiteral("allow")},
        {QStringLiteral("showSwfDownload"), false},
        {QStringLiteral("allowFullscreen"), false},
        {QStringLiteral("logLevel"), QStringLiteral("error")},
        // Relative names the movie loads are looked up beside it.
        {QStringLiteral("base"), fileUrl(movie.folder).toString(QUrl::FullyEncoded)},
    };
    return QStringLiteral("window.RufflePlayer = window.RufflePlayer || {}; window.RufflePlayer.config = %1;")
        .arg(compactJson(config));
}

QString movieScript(const MovieLocation& movie) {
    const QJsonObject url{{QStringLiteral("url"), fileUrl(movie.folder + movie.name).toString(QUrl::FullyEncoded)}};
    return QStringLiteral("window.northwiseMovie = %1.url;").arg(compactJson(url));
}

}  // namespace

QString pageStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    return configScript(settings, movie) + movieScript(movie);
}

QString warmUpStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    return configScript(settings, movie) + QStringLiteral("window.northwiseWarmUp = true;");
}

QString playOnWarmPageScript(const MoviePlayerSettings& settings, const MovieLocation& movie) {
    return pageStartScript(settings, movie) + QStringLiteral("northwisePlay(window.northwiseMovie);");
}

QString reportDrawnScript() {
    return QStringLiteral(
               "requestAnimationFrame(() => requestAnimationFrame(() => {"
               " if (document.title !== '%1') document.title = '%2'; }));")
        .arg(kFailedTitle, kDrawnTitle);
}

}  // namespace northwise
