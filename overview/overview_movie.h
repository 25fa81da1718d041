// Where the overview movie lies beside the program, named as the menu names
// the files there (programFilePath); the player's page and runtime lie in
// the movie's folder too, and the build reads that folder from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace northwise {

inline constexpr std::string_view kOverviewMovie = "\\resources\\Overview\\player\\Overview.swf";

namespace overview_movie_detail {
inline constexpr std::string_view kFolderAsNamed = kOverviewMovie.substr(1, kOverviewMovie.rfind('\\') - 1);
inline constexpr auto kFolderChars = [] {
    std::array<char, kFolderAsNamed.size()> chars{};
    for (std::size_t i = 0; i < chars.size(); ++i) chars[i] = kFolderAsNamed[i] == '\\' ? '/' : kFolderAsNamed[i];
    return chars;
}();
}  // namespace overview_movie_detail

// The movie's folder relative to the program's, with "/" between the names.
inline constexpr std::string_view kOverviewMovieFolder{overview_movie_detail::kFolderChars.data(),
                                                       overview_movie_detail::kFolderChars.size()};

}  // namespace northwise
