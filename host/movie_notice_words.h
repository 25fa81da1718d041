// The words of the one-line notice the overview's stage shows in place of
// the movie when it cannot play: why, and what the user can do. One table
// for every edition; the build also fills the player page's notices in
// from it, so each line must stay true wherever it shows.
#pragma once

#include <string_view>

namespace northwise {

// Closed: the player page in a browser of its own, once the overview it
// played for was closed.
enum class MovieNotice { NotInstalled, RunsAsRoot, CannotPlay, Stopped, Closed };

struct MovieNoticeLine {
    MovieNotice notice;
    std::string_view words;
};

// One row a line, "{MovieNotice::Name, "words"}", as the build reads them.
inline constexpr MovieNoticeLine kMovieNoticeLines[] = {
    {MovieNotice::NotInstalled, "The movie player is not installed: reinstall the program to see the overview."},
    {MovieNotice::RunsAsRoot, "The movie cannot play while the menu runs as root: start it as a normal user."},
    {MovieNotice::CannotPlay, "This movie cannot be played: the overview's Return button goes back to the menu."},
    {MovieNotice::Stopped, "The movie player stopped: choose the overview's Return button, then open the overview again."},
    {MovieNotice::Closed, "The overview was closed in the Northwise menu: this page can be closed."},
};

constexpr std::string_view movieNoticeWords(MovieNotice notice) {
    for (const MovieNoticeLine& line : kMovieNoticeLines)
        if (line.notice == notice) return line.words;
    return {};
}

}  // namespace northwise
