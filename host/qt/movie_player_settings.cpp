// Translates the stored settings block into the player's words; see
// movie_player_settings.h.
#include "host/qt/movie_player_settings.h"

#include <string_view>
#include <variant>

#include "host/player_settings.h"

namespace northwise {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "ShowAll" and "High" as the player spells them: "showAll", "high".
QString playerWord(std::string_view stored) {
    QString word = fromUtf8(stored);
    if (!word.isEmpty()) word[0] = word[0].toLower();
    return word;
}

}  // namespace

MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock) {
    MoviePlayerSettings settings;
    const PlayerSettingsResult decoded = decodePlayerSettings(storedBlock);
    // The stored block is constant and tested; were it ever unreadable, the
    // player's own defaults are the same settings.
    const auto* stored = std::get_if<PlayerSettings>(&decoded);
    if (!stored) return settings;
    if (!stored->Scale().empty()) settings.scale = playerWord(stored->Scale());
    if (!stored->Quality().empty()) settings.quality = fromUtf8(stored->Quality()).toLower();
    if (!stored->WMode().empty()) settings.wmode = fromUtf8(stored->WMode()).toLower();
    settings.allowScriptAccess = fromUtf8(stored->AllowScriptAccess()).compare(QStringLiteral("always"), Qt::CaseInsensitive) == 0;
    return settings;
}

}  // namespace northwise
