// The one-line notice the movie element shows in place of the movie when it
// cannot play: why, and what the user can do. Shared by the host (player
// missing, or not allowed to start) and the player module (movie failed).
#pragma once

#include <QLabel>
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

}  // namespace northwise
