// The movie stage while the overview waits for its files from a slow
// medium: the line "Loading the overview from the disc…" above a bar that
// moves with the share read so far, in the stage's own black and grey. A
// progress bar to screen readers, with its value; it never takes the focus,
// so Return keeps reaching the overview's button.
#pragma once

#include <QProgressBar>

namespace northwise {

class LoadingBar : public QProgressBar {
public:
    explicit LoadingBar(QWidget* parent);
    // From 0 to 1.
    void setShare(double share);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace northwise
