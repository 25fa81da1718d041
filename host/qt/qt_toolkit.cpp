// Starts Qt for the program; see qt_toolkit.h.
#include "host/qt/qt_toolkit.h"

#include <QApplication>

#include "host/qt/opening_pictures_ahead.h"

namespace northwise {

QtToolkit::QtToolkit(int& argc, char** argv, std::string_view desktopFileName) {
    // On a core of their own while Qt starts.
    inflateOpeningPicturesAhead();
    application_ = std::make_unique<QApplication>(argc, argv);
    // Wayland compositors match the windows to the entry by this name; on
    // X11 docks use the window class, the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(desktopFileName.data(), static_cast<qsizetype>(desktopFileName.size())));
}

QtToolkit::~QtToolkit() = default;

}  // namespace northwise
