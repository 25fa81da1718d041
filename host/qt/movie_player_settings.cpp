// Translates the stored settings block into the player's words; see
// movie_player_settings.h.
#include "host/qt/movie_player_settings.h"

#include "host/ruffle_config.h"

namespace northwise {

MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock) {
    const RuffleSettings ruffle = ruffleSettingsFor(storedBlock);
    return {QString::fromStdString(ruffle.scale), QString::fromStdString(ruffle.quality),
            QString::fromStdString(ruffle.wmode), ruffle.allowScriptAccess};
}

}  // namespace northwise
