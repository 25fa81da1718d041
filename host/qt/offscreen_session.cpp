/*
 * Runs the Qt application and its host together, and reaches windows through one lookup that first
 * lets pending events run. A picture or a measurement taken after a click therefore shows what the
 * click's queued events did.
 */
#include "host/qt/offscreen_session.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

#include "host/qt/qt_host.h"
#include "host/qt/simulated_input.h"

namespace northwise {
namespace {

// The platform must be chosen before the application exists.
int& offscreenUnlessChosen(int& argc) {
    // Called from the initialiser of the application member, so the variable is set before
    // QApplication's constructor reads it. An empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

}  // namespace

struct OffscreenSession::Parts {
    Parts(int& argc, char** argv) : application(offscreenUnlessChosen(argc), argv) {}

    ScreenWindow& windowOf(const Screen& screen) {
        // A resize or a click's effects arrive as events.
        QCoreApplication::processEvents();
        ScreenWindow* window = host.windowOf(screen);
        // Callers get a reference without a null check, so the screen must be loaded first.
        if (!window) throw std::logic_error("the window " + std::string(screen.definition().name) + " is not loaded");
        return *window;
    }

    // Built before host and destroyed after it; QApplication also keeps the reference to argc,
    // which must outlive the session.
    QApplication application;
    QtHost host;
};

OffscreenSession::OffscreenSession(int& argc, char** argv) : parts_(std::make_unique<Parts>(argc, argv)) {}

OffscreenSession::~OffscreenSession() = default;

HostPlatform& OffscreenSession::host() { return parts_->host; }

void OffscreenSession::click(const Screen& screen, std::string_view element) {
    clickElement(parts_->windowOf(screen), element);
}

bool OffscreenSession::savePicture(const Screen& screen, const std::string& path) {
    if (parts_->windowOf(screen).grab().save(QString::fromStdString(path))) return true;
    std::fprintf(stderr, "northwise-snapshot: cannot write %s\n", path.c_str());
    return false;
}

PixelRect OffscreenSession::clientArea(const Screen& screen) {
    const QSize size = parts_->windowOf(screen).size();
    return {0, 0, size.width(), size.height()};
}

PixelRect OffscreenSession::visibleRectOf(const Screen& screen, const Element& element) {
    return parts_->windowOf(screen).layout().visibleRectOf(screen, element);
}

}  // namespace northwise
