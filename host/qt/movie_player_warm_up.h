// Warms the overview's movie player up while the menu is idle, so that the
// movie's first frame follows the click closely. Nothing happens before the
// menu's first frame is on screen; after it, each step waits until mouse and
// keyboard have rested for a moment: first the player module loads, then,
// with memory to spare, a hidden player starts its engine and compiles its
// runtime.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <string>
#include <string_view>

class QWidget;
class QWindow;

namespace northwise {

class MoviePlayerLoader;

class MoviePlayerWarmUp : public QObject {
public:
    MoviePlayerWarmUp(MoviePlayerLoader& loader, QWidget& shownWindow, std::string moviePath);
    ~MoviePlayerWarmUp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextStep();

    MoviePlayerLoader& loader_;
    QPointer<QWidget> shownWindow_;
    QPointer<QWindow> inputWindow_;  // watched for input once the menu's first frame is shown
    std::string moviePath_;
    QTimer idle_;
    int stepsDone_ = 0;
};

// Whether /proc/meminfo's text shows kWarmUpMemoryKb available.
bool enoughMemoryToWarmUp(std::string_view meminfo);

// Whether the medium the menu runs from gives its bytes fast enough for a
// warm-up, given the rate the disc's start file measured there (bytes per
// second; empty when none was measured, as when installed). From a drive
// or a stick, the player's scattered pages take longer to read than a user
// takes to click, and every page the menu then needs waits behind them.
bool mediumFastEnoughToWarmUp(std::string_view measuredBytesPerSecond);

}  // namespace northwise
