// The words of the one-line notice the overview shows in place of the
// movie when it cannot play: why, and what the user can do. The same
// words in both editions.
#pragma once

#include <string_view>

namespace northwise {

enum class MovieNotice { NotInstalled, RunsAsRoot, CannotPlay, Stopped };

constexpr std::string_view movieNoticeWords(MovieNotice notice) {
    switch (notice) {
    case MovieNotice::NotInstalled:
        return "The movie player is not installed: reinstall the program to see the overview.";
    case MovieNotice::RunsAsRoot:
        return "The movie cannot play while the menu runs as root: start it as a normal user.";
    case MovieNotice::CannotPlay:
        return "This movie cannot be played: press Return to go back to the menu.";
    case MovieNotice::Stopped:
        return "The movie player stopped: press Return, then open the overview again.";
    }
    return {};
}

}  // namespace northwise
