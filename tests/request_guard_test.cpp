// The player's request guard, case by case: the page, Ruffle's runtime
// files and the movie load; the network, the local machine, other files,
// ".." and links out of the player's folder do not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/qt/player/request_guard.h"

namespace northwise {
namespace {

TEST(RequestGuard, AllowsOnlyThePlayersFilesAndTheMovie) {
    QTemporaryDir root;
    const QString player = root.filePath("resources/Overview/player");
    ASSERT_TRUE(QDir().mkpath(player + "/ruffle"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("movies")));
    for (const QString& file : {player + "/player.html", player + "/ruffle/ruffle.js", player + "/ruffle/core.wasm",
                                player + "/notes.txt", root.filePath("movies/Overview.swf"),
                                root.filePath("movies/other.swf"), root.filePath("secret.txt")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    ASSERT_TRUE(QFile::link(root.filePath("secret.txt"), player + "/ruffle/link.js"));

    const RequestGuard guard(player + "/player.html", player + "/ruffle", root.filePath("movies/Overview.swf"));
    const auto file = [&](const QString& path) { return QUrl::fromLocalFile(path).toString(); };
    const std::vector<std::pair<QString, bool>> cases{
        {file(player + "/player.html"), true},
        {file(player + "/ruffle/ruffle.js"), true},
        {file(player + "/ruffle/core.wasm"), true},
        {file(root.filePath("movies/Overview.swf")), true},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {file(player + "/notes.txt"), false},              // beside the page, not the player's
        {file(root.filePath("movies/other.swf")), false},  // beside the movie
        {file(root.filePath("secret.txt")), false},
        {file(player + "/ruffle/../../../../secret.txt"), false},
        {file(player + "/ruffle/link.js"), false},  // a link leading out
        {file(player + "/ruffle/missing.js"), false},
        {file(player + "/ruffle"), false},
        {"file:///etc/hostname", false},
        {"file://otherhost" + player + "/player.html", false},
        {"http://127.0.0.1:8080/level1.swf", false},
        {"https://www.northwise.example/", false},
        {"ws://localhost:9000/", false},
        {"ftp://example.com/x.swf", false},
        {"qrc:/anything", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(guard.allows(QUrl(url)), allowed) << url.toStdString();
}

}  // namespace
}  // namespace northwise
