// The widget that shows a movie notice on the stage, in place of the movie.
#pragma once

#include <QLabel>

#include "host/qt/movie_notice.h"
#include "host/qt/movie_stage.h"

namespace northwise {

// Lighter text than the loading line on the stage's black, whatever the
// window's own colours: it is the last word, not a passing one.
inline QLabel* makeMovieNotice(MovieNotice notice, QWidget* parent) {
    auto* label = new QLabel(movieNoticeText(notice), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    setMovieStageColours(*label);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    label->setPalette(colours);
    return label;
}

}  // namespace northwise
