// The loading bar's look and value; see loading_bar.h.
#include "host/qt/loading_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/qt/movie_stage.h"

namespace northwise {

namespace {

constexpr int kSteps = 1000;
using movie_stage::kBarHeight, movie_stage::kBarWidth, movie_stage::kBarGap, movie_stage::kLetteringSize;

QString loadingFromDiscLine() { return movieStageText(movie_stage::kLoadingFromDiscLine); }

}  // namespace

LoadingBar::LoadingBar(QWidget* parent) : QProgressBar(parent) {
    setAutoFillBackground(true);
    setMovieStageColours(*this);
    setFocusPolicy(Qt::NoFocus);
    // The whole stage, which a progress bar's own policy would narrow to a line.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setRange(0, kSteps);
    setValue(0);
    setAccessibleName(loadingFromDiscLine());
}

void LoadingBar::setShare(double share) { setValue(int(std::lround(std::clamp(share, 0.0, 1.0) * kSteps))); }

void LoadingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor lettering = palette().color(QPalette::WindowText);
    QFont font = this->font();
    font.setPixelSize(kLetteringSize);
    painter.setFont(font);
    painter.setPen(lettering);
    const QFontMetrics metrics(font);
    const int top = (height() - metrics.height() - kBarGap - kBarHeight) / 2;
    painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignCenter, loadingFromDiscLine());
    const QRectF bar((width() - kBarWidth) / 2.0, top + metrics.height() + kBarGap, kBarWidth, kBarHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lettering, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lettering);
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() * value() / kSteps, bar.height()));
}

}  // namespace northwise
