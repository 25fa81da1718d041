// Warms the overview's movie player up while the menu is idle, so that the
// movie's first frame follows the click closely. Nothing happens before the
// menu's first frame is on screen (by then the disc's start has read what
// the menu's pages need); after it, each step waits until mouse and
// keyboard have rested for a moment: from the disc, the player's files are
// read in one pass at idle I/O priority, stopped while the user acts; then
// the player module loads; then, with memory to spare, a hidden player
// starts its engine and compiles its runtime.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <string>

class QWidget;
class QWindow;

namespace northwise {

class MoviePlayerLoader;

class MoviePlayerWarmUp : public QObject {
public:
    MoviePlayerWarmUp(MoviePlayerLoader& loader, QWidget& shownWindow, std::string programFolder,
                      std::string moviePath);
    ~MoviePlayerWarmUp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextStep();

    MoviePlayerLoader& loader_;
    QPointer<QWidget> shownWindow_;
    QPointer<QWindow> inputWindow_;  // watched for input once the menu's first frame is shown
    std::string programFolder_;
    std::string moviePath_;
    QTimer idle_;
    int stepsDone_ = 0;
};

}  // namespace northwise
