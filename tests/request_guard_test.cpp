// The player's request guard, case by case: the page, Ruffle's runtime
// files, the movie and every regular file in the movie's own folder load;
// the network, the local machine, other folders, ".." and links out of the
// allowed folders do not. Paths are bytes: the movie's folder here is named
// with a Latin-1 byte that is not valid UTF-8.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "host/qt/player/byte_paths.h"
#include "host/qt/player/request_guard.h"
#include "overview/overview_movie.h"

namespace northwise {
namespace {

TEST(RequestGuard, AllowsThePlayersFilesAndTheMoviesFolderOnly) {
    QTemporaryDir temporary;
    const QByteArray root = QFile::encodeName(temporary.path());
    const QByteArray player = root + '/' + QByteArray(kOverviewMovieFolder.data(), qsizetype(kOverviewMovieFolder.size()));
    const QByteArray movies = root + "/lat\xe9in";
    for (const QByteArray& folder : {player + "/ruffle", movies + "/sounds", root + "/lat\xe9in-other"})
        std::filesystem::create_directories(folder.toStdString());
    for (const QByteArray& file : {player + "/player.html", player + "/ruffle/ruffle.js", player + "/ruffle/core.wasm",
                                   player + "/notes.txt", movies + "/Overview.swf", movies + "/video.flv",
                                   movies + "/sounds/music.mp3", root + "/lat\xe9in-other/clip.swf", root + "/secret.txt"})
        ASSERT_TRUE(std::ofstream(file.toStdString()).good()) << file.toStdString();
    std::filesystem::create_symlink((root + "/secret.txt").toStdString(), (player + "/ruffle/link.js").toStdString());
    std::filesystem::create_symlink((root + "/secret.txt").toStdString(), (movies + "/link.jpg").toStdString());
    std::filesystem::create_symlink("/dev/zero", (movies + "/zero.mp3").toStdString());

    const RequestGuard guard(player + "/player.html", player + "/ruffle", movies + "/Overview.swf");
    const auto file = [](const QByteArray& path) { return fileUrl(path).toString(QUrl::FullyEncoded); };
    const std::vector<std::pair<QString, bool>> cases{
        {file(player + "/player.html"), true},
        {file(player + "/ruffle/ruffle.js"), true},
        {file(player + "/ruffle/core.wasm"), true},
        {file(movies + "/Overview.swf"), true},
        {file(movies + "/video.flv"), true},         // beside the movie
        {file(movies + "/sounds/music.mp3"), true},  // in a folder beside it
        {file(movies + "/sounds/../video.flv"), true},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {file(player + "/notes.txt"), false},  // beside the page, not the player's
        {file(root + "/lat\xe9in-other/clip.swf"), false},  // a folder whose name starts the same
        {file(root + "/secret.txt"), false},
        {file(movies + "/../secret.txt"), false},
        {file(player + "/ruffle/../../../../secret.txt"), false},
        {file(player + "/ruffle/link.js"), false},  // links leading out
        {file(movies + "/link.jpg"), false},
        {file(movies + "/zero.mp3"), false},  // not a regular file
        {file(movies + "/sounds"), false},
        {file(movies + "/missing.jpg"), false},
        {file(player + "/ruffle"), false},
        {"file:///etc/hostname", false},
        {"file://otherhost" + file(player + "/player.html").mid(7), false},
        {"http://127.0.0.1:8080/level1.swf", false},
        {"https://www.northwise.example/", false},
        {"ws://localhost:9000/", false},
        {"ftp://example.com/x.swf", false},
        {"qrc:/anything", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(guard.allows(QUrl(url)), allowed) << url.toStdString();
}

TEST(RequestGuard, FileUrlsKeepEveryByteOfAPath) {
    for (const QByteArray& path : {QByteArray("/tmp/lat\xe9in/Overview.swf"), QByteArray("/a b/#1?x%41/\xc3\xa9t\xc3\xa9.swf")}) {
        const QUrl url = fileUrl(path);
        EXPECT_EQ(localPath(url), path) << url.toString().toStdString();
        EXPECT_EQ(localPath(QUrl(url.toString(QUrl::FullyEncoded))), path) << "after a trip through the engine's text";
    }
    EXPECT_EQ(localPath(QUrl("http://host/tmp/x")), QByteArray());
}

}  // namespace
}  // namespace northwise
