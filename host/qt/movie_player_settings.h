// The movie element's stored settings block in the movie player's own terms.
#pragma once

#include <cstdint>
#include <span>

#include "host/qt/movie_player.h"

namespace northwise {

// The player's defaults where the block is unreadable.
MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock);

}  // namespace northwise
