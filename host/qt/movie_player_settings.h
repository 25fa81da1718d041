// The movie player's initial settings in its own terms, and how the movie
// element's stored settings block translates into them.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace northwise {

struct MoviePlayerSettings {
    QString scale = QStringLiteral("showAll");
    QString quality = QStringLiteral("high");
    QString wmode = QStringLiteral("window");
    bool allowScriptAccess = true;
};

// The player's defaults where the block is unreadable.
MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock);

}  // namespace northwise
