// The shared OpenGL context; see shared_gl_context.h. Built into the
// program, which makes it while the player's files are read, and into the
// player module, which makes it where the program has not.
#include "host/qt/shared_gl_context.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own hook for the context every OpenGL user shares; exported by
// QtGui, declared only in its private headers.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace northwise {

void provideSharedGlContext() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace northwise
