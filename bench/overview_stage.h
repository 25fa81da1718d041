// Shared by the overview benchmarks: when a widget's image shows the
// movie's first slide (its light-blue ground over a fifth of the area), and
// a wait that leaves the web engine's work on the main thread undelayed.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

namespace northwise::bench {

inline bool showsSlide(QWidget& window, const QRect& area) {
    const QImage image = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return false;
    long near = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            near += std::abs(qRed(c) - 0xe3) <= 24 && std::abs(qGreen(c) - 0xef) <= 24 && std::abs(qBlue(c) - 0xf9) <= 24;
        }
    return near * 4 > image.width() * image.height() / 5;
}

// Polls `done` from an event loop until it holds or `timeoutMs` pass. The
// web engine's browser side runs on the main thread: QTest::qWaitFor and
// qWait sleep there between polls and made the engine's every step wait,
// turning a 2 s start into 7 s.
inline bool waitInLoop(const std::function<bool()>& done, int timeoutMs, int pollMs = 20) {
    if (done()) return true;
    QEventLoop loop;
    bool held = false;
    QTimer poll, deadline;  // not singleShot: its timer would outlive the wait
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            held = true;
            loop.quit();
        }
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(pollMs);
    deadline.start(timeoutMs);
    loop.exec();
    return held;
}

// Lets the event loop run for `ms`, without sleeping on the main thread.
inline void runFor(int ms) {
    waitInLoop([] { return false; }, ms, ms);
}

}  // namespace northwise::bench
