// The overview movie's timeline: when each slide is defined, how it fades
// and moves, and the compass needle that travels the track throughout.
// Slide pictures come from overview_slides; tags from swf_writer.
#pragma once

#include "swf_bits.h"

#include <vector>

struct OverviewSlide;

namespace overview {

constexpr int FramesPerSecond = 24;
constexpr int FramesPerSlide = 5 * FramesPerSecond;

swf::Bytes makeMovie(const std::vector<OverviewSlide>& slides);

}  // namespace overview
