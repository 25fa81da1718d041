// The scripts the player runs on its page: the stored settings and the
// movie's place reach the page intact, as one script string each, also for
// a folder whose name is not UTF-8 or holds quotes; and the page
// (player.html) knows every name and title the scripts use.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "host/qt/player/byte_paths.h"
#include "host/qt/player/player_scripts.h"

namespace northwise {
namespace {

// The JSON object assigned right after `assignment` in the script, read up
// to its closing brace as a script engine would; empty when there is none.
QJsonObject objectAfter(const QString& script, const QString& assignment) {
    const qsizetype start = script.indexOf(assignment);
    if (start < 0) return {};
    const qsizetype open = start + assignment.size();
    int depth = 0;
    bool inString = false;
    for (qsizetype at = open; at < script.size(); ++at) {
        const QChar c = script[at];
        if (inString) {
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return QJsonDocument::fromJson(script.mid(open, at - open + 1).toUtf8()).object();
        }
    }
    return {};
}

const QString kConfig = QStringLiteral("window.RufflePlayer.config = ");
const QString kMovie = QStringLiteral("window.northwiseMovie = ");

TEST(PlayerScripts, SettingsAndTheMoviesPlaceReachThePageIntact) {
    const std::vector<std::pair<const char*, MovieLocation>> cases{
        {"the overview", {"/opt/northwise/resources/Overview/player/", "Overview.swf"}},
        {"a folder name that is not UTF-8", {"/media/lat\xe9in/", "Overview.swf"}},
        {"quotes, a brace and a script end in the names", {"/media/a\"b'}/", "x</script>\".swf"}},
    };
    // The file a URL the page gets names, as bytes.
    const auto fileOf = [](const QJsonValue& url) { return localPath(QUrl(url.toString(), QUrl::StrictMode)); };
    const MoviePlayerSettings settings{"noBorder", "autolow", "transparent", false};
    for (const auto& [what, movie] : cases) {
        const QString start = pageStartScript(settings, movie);
        const QJsonObject config = objectAfter(start, kConfig);
        EXPECT_EQ(config.value("scale").toString(), settings.scale) << what << ": " << start.toStdString();
        EXPECT_EQ(config.value("quality").toString(), settings.quality) << what;
        EXPECT_EQ(config.value("wmode").toString(), settings.wmode) << what;
        EXPECT_EQ(config.value("allowScriptAccess"), QJsonValue(false)) << what;
        EXPECT_EQ(fileOf(config.value("base")), movie.folder) << what << ": " << start.toStdString();
        EXPECT_EQ(fileOf(objectAfter(start, kMovie).value("url")), movie.folder + movie.name)
            << what << ": " << start.toStdString();

        // A warmed-up page starts with the settings and no movie, and gets
        // both, with the settings of the window that took it over, later.
        const QString warm = warmUpStartScript(MoviePlayerSettings{}, movie);
        EXPECT_EQ(objectAfter(warm, kConfig).value("scale").toString(), MoviePlayerSettings{}.scale) << what;
        EXPECT_FALSE(warm.contains(kMovie)) << what << ": the warm-up page got a movie";
        const QString play = playOnWarmPageScript(settings, movie);
        EXPECT_EQ(objectAfter(play, kConfig).value("wmode").toString(), settings.wmode) << what;
        EXPECT_EQ(fileOf(objectAfter(play, kMovie).value("url")), movie.folder + movie.name) << what;
    }
}

TEST(PlayerScripts, ThePageKnowsEveryNameAndTitleTheScriptsUse) {
    QFile file(QStringLiteral(NORTHWISE_PLAYER_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << NORTHWISE_PLAYER_PAGE;
    const QString page = QString::fromUtf8(file.readAll());
    const MovieLocation movie{"/m/", "m.swf"};
    const QString scripts = pageStartScript({}, movie) + warmUpStartScript({}, movie) +
                            playOnWarmPageScript({}, movie) + reportDrawnScript();
    // Every global the scripts set or call is one the page reads or defines.
    const QRegularExpression global(QStringLiteral("\\b(?:window\\.)?(northwise\\w+|RufflePlayer)\\b"));
    for (auto match = global.globalMatch(scripts); match.hasNext();) {
        const QString name = match.next().captured(1);
        EXPECT_TRUE(page.contains(name)) << "player.html knows nothing of " << name.toStdString();
    }
    EXPECT_TRUE(page.contains(QStringLiteral("document.title = \"%1\"").arg(kFailedTitle)))
        << "player.html does not report a failure as " << kFailedTitle.toStdString();
    EXPECT_TRUE(reportDrawnScript().contains(kDrawnTitle));
}

}  // namespace
}  // namespace northwise
