// The Ruffle settings and the page's start script as text; see
// ruffle_config.h.
#include "host/ruffle_config.h"

#include <cctype>
#include <cstdio>
#include <variant>

#include "host/player_settings.h"

namespace northwise {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A JSON string that is safe inside a script element: "</" cannot end it.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '/') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<' || c == '>') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

RuffleSettings ruffleSettingsFor(std::span<const std::uint8_t> storedBlock) {
    RuffleSettings settings;
    const PlayerSettingsResult decoded = decodePlayerSettings(storedBlock);
    const auto* stored = std::get_if<PlayerSettings>(&decoded);
    if (!stored) return settings;
    // "ShowAll" as the runtime spells it: "showAll".
    if (!stored->Scale().empty()) {
        settings.scale = std::string(stored->Scale());
        settings.scale[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(settings.scale[0])));
    }
    if (!stored->Quality().empty()) settings.quality = lowered(stored->Quality());
    if (!stored->WMode().empty()) settings.wmode = lowered(stored->WMode());
    settings.allowScriptAccess = lowered(stored->AllowScriptAccess()) == "always";
    return settings;
}

std::string ruffleConfigScript(const RuffleSettings& settings, std::string_view baseUrl) {
    const std::string config = "{\"scale\":" + jsonString(settings.scale) + ",\"quality\":" + jsonString(settings.quality) +
                               ",\"wmode\":" + jsonString(settings.wmode) +
                               ",\"allowScriptAccess\":" + (settings.allowScriptAccess ? "true" : "false") +
                               ",\"base\":" + jsonString(baseUrl) + "}";
    return "window.RufflePlayer = window.RufflePlayer || {}; window.RufflePlayer.config = " + config + ";";
}

std::string rufflePageStartScript(const RuffleSettings& settings, std::string_view movieUrl, std::string_view baseUrl) {
    return ruffleConfigScript(settings, baseUrl) + " window.northwiseMovie = " + jsonString(movieUrl) +
           "; window.northwiseBrowser = true;";
}

std::string pageWithStartScript(std::string_view page, std::string_view startScript) {
    const std::string element = "<script>" + std::string(startScript) + "</script>";
    const std::size_t head = page.find("<head>");
    if (head == std::string_view::npos) return element + std::string(page);
    const std::size_t at = head + std::string_view("<head>").size();
    return std::string(page.substr(0, at)) + element + std::string(page.substr(at));
}

}  // namespace northwise
