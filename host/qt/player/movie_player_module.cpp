// The module's entry point: finds the player's files beside the module and
// makes the player widget. Any failure gives null, and the host shows its
// notice instead.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <exception>

#include "host/qt/movie_player.h"
#include "host/qt/player/byte_paths.h"
#include "host/qt/player/web_movie_player.h"

// Qt's own hook for the context every OpenGL user shares; exported by
// QtGui, declared only in its private headers.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The web engine needs the application-wide shared OpenGL context. The
// program does not ask for one at start-up, as it would pay for OpenGL on
// every run, so the module provides it before the engine first starts. A
// context that cannot be created still lets the engine fall back to
// software drawing.
void provideSharedContext() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The module's own folder as bytes: the program's folder, where the build
// puts the player's page and runtime files too.
QByteArray moduleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&northwise_create_movie_player), &info) == 0 || !info.dli_fname) return {};
    return northwise::folderOf(northwise::canonicalPath(info.dli_fname));
}

}  // namespace

extern "C" Q_DECL_EXPORT northwise::MoviePlayer* northwise_create_movie_player(
    QWidget* parent, const northwise::MoviePlayerSettings& settings, const northwise::OpenLinkFunction& openLink) {
    const QByteArray playerFolder = moduleFolder() + "/resources/Overview/player";
    northwise::PlayerFiles files{playerFolder + "/player.html", playerFolder + "/ruffle"};
    if (!northwise::isRegularFile(files.page) || !northwise::isRegularFile(files.runtimeFolder + "/ruffle.js"))
        return nullptr;
    try {
        provideSharedContext();
        return new northwise::WebMoviePlayer(parent, files, settings, openLink);
    } catch (const std::exception&) {
        return nullptr;
    }
}
