// Starts Qt for the program; see qt_toolkit.h.
#include "host/qt/qt_toolkit.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace northwise {

// The application object is never deleted (leaveProgram).
QtToolkit::QtToolkit(int& argc, char** argv, std::string_view desktopFileName) {
    new QApplication(argc, argv);
    // Wayland compositors match the windows to the entry by this name; on
    // X11 docks use the window class, the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(desktopFileName.data(), static_cast<qsizetype>(desktopFileName.size())));
}

// The display server closes the windows with the connection, and the web
// engine's helpers end when their channels to this process close; nothing
// else of Qt's holds work that must be finished.
void leaveProgram(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace northwise
