// Presses for the test that ends the real menu many times (menu_end_test.sh),
// where no seat can: loaded into the program with LD_PRELOAD, it marks
// FOLDER/shown once the menu's window is on screen; once FOLDER/go is there
// it clicks at NORTHWISE_END_OVERVIEW ("X Y", if set) and closes the window
// that opens (marking FOLDER/overview), then sends NORTHWISE_END_PRESS ("Escape", or "X Y" for a
// click) as the window system would, and marks FOLDER/pressed.
// NORTHWISE_END_DRIVER names FOLDER.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace {

QString folder;
QByteArray press;
QByteArray overview;

void mark(const char* name) {
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly)) qFatal("end driver: cannot write %s", qPrintable(file.fileName()));
}

QWidget* shownWindowOtherThan(const QWidget* other) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != other && widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed())
            return widget;
    return nullptr;
}

QPoint pointIn(const QByteArray& variable, const QByteArray& value) {
    const QList<QByteArray> point = value.split(' ');
    if (point.size() != 2) qFatal("end driver: %s is no \"X Y\": %s", variable.data(), value.data());
    return {point[0].toInt(), point[1].toInt()};
}

// The click opens the window modally, so it returns once that is closed.
void openAndClose(QWidget& menu, QPoint at) {
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch, &menu] {
        if (QWidget* opened = shownWindowOtherThan(&menu)) {
            watch->deleteLater();
            opened->close();
            mark("overview");
        }
    });
    watch->start(20);
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at);
}

void pressOnce(QWidget& menu) {
    if (!overview.isEmpty()) openAndClose(menu, pointIn("NORTHWISE_END_OVERVIEW", overview));
    if (press == "Escape")
        QTest::keyClick(menu.windowHandle(), Qt::Key_Escape);
    else
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, pointIn("NORTHWISE_END_PRESS", press));
    mark("pressed");
}

void drive() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, shown = false]() mutable {
        QWidget* menu = shownWindowOtherThan(nullptr);
        if (!menu) return;
        if (!shown) mark("shown");
        shown = true;
        if (!QFile::exists(folder + "/go")) return;
        poll->stop();
        pressOnce(*menu);
    });
    poll->start(20);
}

// Before main and any thread; the menu's own helpers start without it.
const bool registered = [] {
    folder = qEnvironmentVariable("NORTHWISE_END_DRIVER");
    press = qgetenv("NORTHWISE_END_PRESS");
    overview = qgetenv("NORTHWISE_END_OVERVIEW");
    unsetenv("LD_PRELOAD");
    // Run as the application object is made: the polling starts with its
    // event loop.
    qAddPreRoutine([] { QMetaObject::invokeMethod(qApp, drive, Qt::QueuedConnection); });
    return true;
}();

}  // namespace
