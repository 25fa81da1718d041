// The module's entry points: find the player's files beside the module and
// make the player widget, or warm one up ahead of use. Any failure gives
// null, and the host shows its notice instead.
#include <dlfcn.h>

#include <QPointer>
#include <exception>
#include <optional>

#include "host/qt/movie_player.h"
#include "host/qt/player/byte_paths.h"
#include "host/qt/player/web_movie_player.h"
#include "host/qt/shared_gl_context.h"
#include "overview/overview_movie.h"

namespace {

// The module's own folder as bytes: the program's folder, where the build
// puts the player's page and runtime files too.
QByteArray moduleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&northwise_create_movie_player), &info) == 0 || !info.dli_fname) return {};
    return northwise::folderOf(northwise::canonicalPath(info.dli_fname));
}

// The player's page and runtime beside the module; nothing when either is
// missing.
std::optional<northwise::PlayerFiles> playerFiles() {
    const QByteArray playerFolder =
        moduleFolder() + '/' + QByteArray(northwise::kOverviewMovieFolder.data(), qsizetype(northwise::kOverviewMovieFolder.size()));
    northwise::PlayerFiles files{playerFolder + "/player.html", playerFolder + "/ruffle"};
    if (!northwise::isRegularFile(files.page) || !northwise::isRegularFile(files.runtimeFolder + "/ruffle.js"))
        return std::nullopt;
    return files;
}

// At most one player warmed up ahead of use, hidden and owned by no window.
QPointer<northwise::WebMoviePlayer> warmPlayer;

}  // namespace

extern "C" Q_DECL_EXPORT northwise::MoviePlayer* northwise_create_movie_player(
    QWidget* parent, const northwise::MoviePlayerSettings& settings, const northwise::OpenLinkFunction& openLink) {
    if (warmPlayer && warmPlayer->isWarm()) {
        northwise::WebMoviePlayer* player = warmPlayer;
        warmPlayer = nullptr;
        player->adopt(parent, settings, openLink);
        return player;
    }
    northwise_end_movie_player_warm_up();  // its engine failed or never started
    const std::optional<northwise::PlayerFiles> files = playerFiles();
    if (!files) return nullptr;
    try {
        northwise::provideSharedGlContext();
        return new northwise::WebMoviePlayer(parent, *files, settings, openLink);
    } catch (const std::exception&) {
        return nullptr;
    }
}

extern "C" Q_DECL_EXPORT void northwise_warm_up_movie_player(const QByteArray& movie) {
    if (warmPlayer) return;
    const std::optional<northwise::PlayerFiles> files = playerFiles();
    if (!files) return;
    try {
        northwise::provideSharedGlContext();
        warmPlayer = new northwise::WebMoviePlayer(nullptr, *files, {}, {});
        warmPlayer->warmUp(movie);
    } catch (const std::exception&) {
        northwise_end_movie_player_warm_up();
    }
}

extern "C" Q_DECL_EXPORT void northwise_end_movie_player_warm_up() {
    delete warmPlayer.data();
    warmPlayer = nullptr;
}
