// Reads the movie player's initial settings as the overview window stores
// them: a 212-byte block of a signature, two extents and 22 typed values.
// Strict: anything malformed is refused with a reason, never read past.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace northwise {

// The type tags of the stored values.
enum class PlayerValueKind : std::uint16_t { Integer = 3, Text = 8, Boolean = 11, Object = 13 };

struct PlayerValue {
    PlayerValueKind kind = PlayerValueKind::Integer;
    std::optional<std::string> text;  // Text, as UTF-8; nullopt: an absent text (count 0)
    std::uint16_t booleanBits = 0;    // Boolean, as stored: 0xFFFF is true, but one value holds 0x0001
    std::int32_t integer = 0;         // Integer

    bool isTrue() const { return booleanBits != 0; }
    friend bool operator==(const PlayerValue&, const PlayerValue&) = default;
};

inline constexpr std::size_t kPlayerSettingsBlockSize = 212;
inline constexpr std::size_t kPlayerValueCount = 22;

struct PlayerSettings {
    std::uint32_t version = 0;        // the 32-bit value after the signature
    std::int32_t himetricWidth = 0;   // the element's extent, 0.01 mm
    std::int32_t himetricHeight = 0;
    std::array<PlayerValue, kPlayerValueCount> values;

    // The values that have a name; empty when the stored text is absent.
    std::string_view WMode() const { return textOf(3); }
    std::string_view Quality() const { return textOf(6); }
    std::string_view AllowScriptAccess() const { return textOf(10); }
    std::string_view Scale() const { return textOf(11); }

private:
    std::string_view textOf(std::size_t index) const {
        const std::optional<std::string>& text = values[index].text;
        return text ? std::string_view(*text) : std::string_view();
    }
};

enum class PlayerSettingsError {
    ShortBlock,      // the block ends inside the header or inside a value
    WrongSignature,  // the first four bytes are not "gUfU"
    UnknownTag,      // a type tag that is none of 3, 8, 11, 13
    CountPastEnd,    // a text's byte count runs past the end of the block
    BadText,         // odd byte count, no terminating NUL, or broken UTF-16
    BadObject,       // an object payload that is not all zero
    TrailingBytes,   // bytes left after the 22nd value
};

struct PlayerSettingsFailure {
    PlayerSettingsError error;
    std::size_t offset;  // where in the block the fault was found
    friend bool operator==(const PlayerSettingsFailure&, const PlayerSettingsFailure&) = default;
};

using PlayerSettingsResult = std::variant<PlayerSettings, PlayerSettingsFailure>;

PlayerSettingsResult decodePlayerSettings(std::span<const std::uint8_t> block);

std::string_view describe(PlayerSettingsError error);

}  // namespace northwise
