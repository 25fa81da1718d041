// Decodes the movie player's stored settings block, strictly; see player_settings.h.
#include "host/player_settings.h"

#include <algorithm>

namespace northwise {
namespace {

constexpr std::array<std::uint8_t, 4> kSignature{'g', 'U', 'f', 'U'};
constexpr std::size_t kObjectSize = 16;

// Bounds-checked little-endian reads; a read that would pass the end fails
// and leaves the position where the fault is.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    std::optional<std::span<const std::uint8_t>> take(std::size_t count) {
        if (count > remaining()) return std::nullopt;
        auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }
    std::optional<std::uint16_t> u16() {
        auto b = take(2);
        if (!b) return std::nullopt;
        return static_cast<std::uint16_t>((*b)[0] | (*b)[1] << 8);
    }
    std::optional<std::uint32_t> u32() {
        auto b = take(4);
        if (!b) return std::nullopt;
        return static_cast<std::uint32_t>((*b)[0]) | static_cast<std::uint32_t>((*b)[1]) << 8 |
               static_cast<std::uint32_t>((*b)[2]) << 16 | static_cast<std::uint32_t>((*b)[3]) << 24;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16LE with exactly one NUL, at the end.
std::optional<std::string> utf8FromStoredText(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0) return std::nullopt;
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) { return static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8); };
    if (unit(units - 1) != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i + 1 < units; ++i) {
        const char16_t c = unit(i);
        if (c == 0) return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            const char16_t low = i + 2 < units ? unit(i + 1) : 0;
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

PlayerSettingsFailure failure(PlayerSettingsError error, std::size_t offset) { return {error, offset}; }

}  // namespace

PlayerSettingsResult decodePlayerSettings(std::span<const std::uint8_t> block) {
    Reader in(block);
    PlayerSettings settings;

    const auto signature = in.take(kSignature.size());
    if (!signature) return failure(PlayerSettingsError::ShortBlock, 0);
    if (!std::equal(signature->begin(), signature->end(), kSignature.begin()))
        return failure(PlayerSettingsError::WrongSignature, 0);
    const auto version = in.u32();
    const auto width = in.u32();
    const auto height = in.u32();
    if (!version || !width || !height) return failure(PlayerSettingsError::ShortBlock, in.offset());
    settings.version = *version;
    settings.himetricWidth = static_cast<std::int32_t>(*width);
    settings.himetricHeight = static_cast<std::int32_t>(*height);

    for (PlayerValue& value : settings.values) {
        const std::size_t at = in.offset();
        const auto tag = in.u16();
        if (!tag) return failure(PlayerSettingsError::ShortBlock, at);
        switch (static_cast<PlayerValueKind>(*tag)) {
            case PlayerValueKind::Text: {
                value.kind = PlayerValueKind::Text;
                const auto count = in.u32();
                if (!count) return failure(PlayerSettingsError::ShortBlock, in.offset());
                if (*count == 0) break;  // an absent text
                if (*count > in.remaining()) return failure(PlayerSettingsError::CountPastEnd, in.offset() - 4);
                const std::size_t textAt = in.offset();
                value.text = utf8FromStoredText(*in.take(*count));
                if (!value.text) return failure(PlayerSettingsError::BadText, textAt);
                break;
            }
            case PlayerValueKind::Boolean: {
                value.kind = PlayerValueKind::Boolean;
                const auto bits = in.u16();
                if (!bits) return failure(PlayerSettingsError::ShortBlock, in.offset());
                value.booleanBits = *bits;
                break;
            }
            case PlayerValueKind::Object: {
                value.kind = PlayerValueKind::Object;
                const auto payload = in.take(kObjectSize);
                if (!payload) return failure(PlayerSettingsError::ShortBlock, in.offset());
                if (std::any_of(payload->begin(), payload->end(), [](std::uint8_t b) { return b != 0; }))
                    return failure(PlayerSettingsError::BadObject, at + 2);
                break;
            }
            case PlayerValueKind::Integer: {
                value.kind = PlayerValueKind::Integer;
                const auto number = in.u32();
                if (!number) return failure(PlayerSettingsError::ShortBlock, in.offset());
                value.integer = static_cast<std::int32_t>(*number);
                break;
            }
            default: return failure(PlayerSettingsError::UnknownTag, at);
        }
    }
    if (in.remaining() != 0) return failure(PlayerSettingsError::TrailingBytes, in.offset());
    return settings;
}

std::string_view describe(PlayerSettingsError error) {
    switch (error) {
        case PlayerSettingsError::ShortBlock: return "the block ends inside a field";
        case PlayerSettingsError::WrongSignature: return "the signature is not \"gUfU\"";
        case PlayerSettingsError::UnknownTag: return "unknown value tag";
        case PlayerSettingsError::CountPastEnd: return "a text's byte count runs past the end";
        case PlayerSettingsError::BadText: return "a text is not NUL-terminated UTF-16LE";
        case PlayerSettingsError::BadObject: return "an object value is not empty";
        case PlayerSettingsError::TrailingBytes: return "bytes follow the last value";
    }
    return "unknown error";
}

}  // namespace northwise
