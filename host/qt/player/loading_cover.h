// The loading stage as a widget of its own, laid over the player's web view
// until the page has drawn: until then the engine shows white, whatever
// background the page asks for.
#pragma once

#include <QWidget>

#include "host/qt/movie_stage.h"

namespace northwise {

class LoadingCover : public QWidget {
public:
    explicit LoadingCover(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        setMovieStageColours(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override { paintLoadingLine(*this); }
};

}  // namespace northwise
