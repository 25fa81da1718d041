// The words of the one-line notice the movie element shows in place of the
// movie when it cannot play: why, and what the user can do. Shared by the
// host (player missing, or not allowed to start) and the player module
// (movie failed, engine stopped).
#pragma once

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

}  // namespace northwise
