// The one-line notice the movie element shows in place of the movie when it
// cannot play: why, and what the user can do; and the quiet loading line
// it shows before the movie's first frame. Shared by the host (player
// missing, or not allowed to start, or still loading) and the player module
// (movie failed, engine starting).
#pragma once

#include <QLabel>
#include <QPainter>
#include <QString>

namespace northwise {

enum class MovieNotice { NotInstalled, RunsAsRoot, CannotPlay, Stopped };

inline QString movieNoticeText(MovieNotice notice) {
    switch (notice) {
    case MovieNotice::NotInstalled:
        return QStringLiteral("The movie player is not installed: reinstall the program to see the overview.");
    case MovieNotice::RunsAsRoot:
        return QStringLiteral("The movie cannot play while the menu runs as root: start it as a normal user.");
    case MovieNotice::CannotPlay:
        return QStringLiteral("This movie cannot be played: press Return to go back to the menu.");
    case MovieNotice::Stopped:
        return QStringLiteral("The movie player stopped: press Return, then open the overview again.");
    }
    return {};
}

// Light text on the stage's black, whatever the window's own colours.
inline QLabel* makeMovieNotice(MovieNotice notice, QWidget* parent) {
    auto* label = new QLabel(movieNoticeText(notice), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    label->setPalette(colours);
    return label;
}

// The stage's black, with light grey lettering.
inline void setMovieStageColours(QWidget& stage) {
    QPalette colours = stage.palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(0x8c, 0x97, 0xa6));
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

// The same stage as a widget of its own, laid over a web view until the
// page has drawn: until then the engine shows white, whatever background
// the page asks for.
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
