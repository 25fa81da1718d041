// The overview movie's settings in the Ruffle runtime's own terms, and the
// scripts that hand them and the movie to the player page (player.html)
// before its own scripts run, as text. Toolkit-free: every host's player
// uses them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace northwise {

// The player page's name in the movie's folder, where the build puts it
// with the runtime's files in its "ruffle" folder.
inline constexpr std::string_view kPlayerPageName = "player.html";

struct RuffleSettings {
    std::string scale = "showAll";
    std::string quality = "high";
    std::string wmode = "window";
    bool allowScriptAccess = true;
};

// From the movie element's stored settings block; Ruffle's defaults, which
// are the same settings, where the block is unreadable.
RuffleSettings ruffleSettingsFor(std::span<const std::uint8_t> storedBlock);

// Sets window.RufflePlayer.config: the settings, relative names looked up
// under base. The page adds its own rules.
std::string ruffleConfigScript(const RuffleSettings& settings, std::string_view baseUrl);

// The config, window.northwiseMovie, and window.northwiseBrowser, which has
// the page keep the link rules, show the notices itself and end with the
// overview, for a page in the desktop's own browser.
// Both addresses are absolute; base is the movie's folder, ending in '/'.
std::string rufflePageStartScript(const RuffleSettings& settings, std::string_view movieUrl, std::string_view baseUrl);

// The page with a script element holding the start script placed first in
// its head, before the page's own scripts.
std::string pageWithStartScript(std::string_view page, std::string_view startScript);

}  // namespace northwise
