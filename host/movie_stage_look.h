// What the movie stage shows before the movie's first frame, the same in
// every edition: the loading line, and while the movie's files come from a
// slow medium, a second line above a bar that fills with the share read.
// The build fills the player page's copy in from here.
#pragma once

#include <string_view>

namespace northwise::movie_stage {

// One constant a line, as the build reads them. Measures in
// device-independent pixels.
inline constexpr std::string_view kLoadingLine = "Loading the overview…";
inline constexpr std::string_view kLoadingFromDiscLine = "Loading the overview from the disc…";
inline constexpr int kLetteringSize = 15;
inline constexpr int kBarWidth = 240;
inline constexpr int kBarHeight = 6;
inline constexpr int kBarGap = 12;

}  // namespace northwise::movie_stage
