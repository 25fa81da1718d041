// The movie stage's look before the movie's first frame: black, with a quiet
// loading line in light grey. Painted by the host's stand-in and by the
// player module alike.
#pragma once

#include <QPainter>
#include <QWidget>

#include "assets/house_colours.h"

namespace northwise {

// The stage's black, with light grey lettering.
inline void setMovieStageColours(QWidget& stage) {
    QPalette colours = stage.palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(house::greyText));
    stage.setPalette(colours);
}

// Drawn by the stage itself (player.html writes the same line) until the
// movie's first frame covers it.
inline void paintLoadingLine(QWidget& stage) {
    QPainter painter(&stage);
    QFont lettering = stage.font();
    lettering.setPixelSize(15);
    painter.setFont(lettering);
    painter.drawText(stage.rect(), Qt::AlignCenter, QStringLiteral("Loading the overview\u2026"));
}

}  // namespace northwise
