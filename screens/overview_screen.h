// frmOverview, the window the overview movie plays in, as constant data: a
// Return button and the movie element with the player's initial settings.
#pragma once

#include <cstdint>
#include <span>

#include "screens/screen_model.h"

namespace northwise {

const ScreenDefinition& overviewScreen();

// The movie player's initial settings exactly as the window stores them;
// host/player_settings decodes them.
std::span<const std::uint8_t> overviewPlayerSettingsBlock();

}  // namespace northwise
