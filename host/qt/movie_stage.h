// The movie stage's look before the movie's first frame: black, with a quiet
// loading line in light grey. Painted by the host's stand-in and by the
// player module alike.
#pragma once

#include <QPainter>
#include <QWidget>

#include "assets/house_colours.h"
#include "host/movie_stage_look.h"

namespace northwise {

// The stage's black, with light grey lettering.
inline void setMovieStageColours(QWidget& stage) {
    QPalette colours = stage.palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(house::greyText));
    stage.setPalette(colours);
}

// The stage's lettering.
inline QString movieStageText(std::string_view words) {
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// Drawn by the stage itself (the player page shows the same line) until the
// movie's first frame covers it.
inline void paintLoadingLine(QWidget& stage) {
    QPainter painter(&stage);
    QFont lettering = stage.font();
    lettering.setPixelSize(movie_stage::kLetteringSize);
    painter.setFont(lettering);
    painter.drawText(stage.rect(), Qt::AlignCenter, movieStageText(movie_stage::kLoadingLine));
}

}  // namespace northwise
