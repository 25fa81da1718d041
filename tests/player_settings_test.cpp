// The movie player's stored settings: the overview window's block decodes to
// the 22 values it was written with, and every malformed block is refused
// with its reason and place, never read past its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/player_settings.h"
#include "screens/overview_screen.h"

namespace northwise {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A growable copy, so that a case can shorten, lengthen or overwrite the block without touching
// the stored one.
Bytes storedBlock() {
    const auto block = overviewPlayerSettingsBlock();
    return Bytes(block.begin(), block.end());
}

// The four helpers fill the fields that a kind does not use with null or zero, because the tests
// compare whole values. A null text and an empty one are different values here.
PlayerValue text(std::optional<std::string> value) { return {PlayerValueKind::Text, std::move(value), 0, 0}; }
// Takes the raw 16 bits rather than a bool, so that 0xFFFF and 0x0001, both true, can still be
// told apart.
PlayerValue boolean(std::uint16_t bits) { return {PlayerValueKind::Boolean, std::nullopt, bits, 0}; }
PlayerValue noObject() { return {PlayerValueKind::Object, std::nullopt, 0, 0}; }
PlayerValue integer(std::int32_t value) { return {PlayerValueKind::Integer, std::nullopt, 0, value}; }

TEST(PlayerSettingsBlock, DecodesTheStoredValuesToTheLastByte) {
    ASSERT_EQ(overviewPlayerSettingsBlock().size(), kPlayerSettingsBlockSize);
    const PlayerSettingsResult result = decodePlayerSettings(overviewPlayerSettingsBlock());
    // The message is built only when the check fails, so std::get finds a failure in the result
    // whenever it runs.
    ASSERT_TRUE(std::holds_alternative<PlayerSettings>(result))
        << describe(std::get<PlayerSettingsFailure>(result).error) << " at offset "
        << std::get<PlayerSettingsFailure>(result).offset;
    const auto& settings = std::get<PlayerSettings>(result);

    EXPECT_EQ(settings.version, 0x710u);
    EXPECT_EQ(settings.himetricWidth, 21167);
    EXPECT_EQ(settings.himetricHeight, 18441);

    // In stored order, counted from 1 in the messages and from 0 in the array: "Window" is value 4
    // and sits at index 3.
    const std::array<PlayerValue, kPlayerValueCount> expected{
        text(""),       text(std::nullopt), text(std::nullopt), text("Window"), boolean(0xFFFF), boolean(0),
        text("High"),   text(""),           boolean(0xFFFF),    text(""),       text("always"),  text("ShowAll"),
        boolean(0),     boolean(0),         text(""),           text(""),       text(""),        noObject(),
        boolean(0x0001), boolean(0),        text(std::nullopt), integer(0),
    };
    for (std::size_t i = 0; i < kPlayerValueCount; ++i)
        EXPECT_EQ(settings.values[i], expected[i]) << "value " << i + 1;

    // The named accessors must pick the right places in the table: values 4, 7, 11 and 12.
    EXPECT_EQ(settings.WMode(), "Window");
    EXPECT_EQ(settings.Quality(), "High");
    EXPECT_EQ(settings.AllowScriptAccess(), "always");
    EXPECT_EQ(settings.Scale(), "ShowAll");
    EXPECT_TRUE(settings.values[18].isTrue()) << "value 19 is stored as 0x0001 and reads as true";
}

// One way to spoil a good block, with the refusal it must cause. The offset is where the decoder
// reports the trouble, which need not be where the damage was done: overwriting the NUL at 78 is
// reported at 70, where that text starts.
struct Malformed {
    std::string name;
    std::function<void(Bytes&)> damage;
    PlayerSettingsError error;
    std::size_t offset;
};

// Writes the low byte first, so 0xD800 goes in as 00 D8. Nothing checks the range: both bytes must
// already exist in the block.
void put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
// Low byte first as well. Value 21 has its tag at 200, its count at 202 and its text from 206, and
// the block ends at 212; a count of 7 therefore asks for one byte more than the 6 that are left.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Value offsets in the stored block: value 4 at 36, 5 at 56, 7 at 64,
// 18 at 174, 21 at 200, 22 at 206.
const std::vector<Malformed> kMalformed{
    {"empty", [](Bytes& b) { b.clear(); }, PlayerSettingsError::ShortBlock, 0},
    {"header cut short", [](Bytes& b) { b.resize(15); }, PlayerSettingsError::ShortBlock, 12},
    {"no values", [](Bytes& b) { b.resize(16); }, PlayerSettingsError::ShortBlock, 16},
    {"last integer cut short", [](Bytes& b) { b.resize(211); }, PlayerSettingsError::ShortBlock, 208},
    {"wrong signature", [](Bytes& b) { b[3] = 'V'; }, PlayerSettingsError::WrongSignature, 0},
    {"unknown tag", [](Bytes& b) { put16(b, 56, 7); }, PlayerSettingsError::UnknownTag, 56},
    {"count one past the end", [](Bytes& b) { put32(b, 202, 7); }, PlayerSettingsError::CountPastEnd, 202},
    {"count near 4 GB", [](Bytes& b) { put32(b, 38, 0xFFFFFFFF); }, PlayerSettingsError::CountPastEnd, 38},
    {"odd text count", [](Bytes& b) { put32(b, 38, 13); }, PlayerSettingsError::BadText, 42},
    {"text without NUL", [](Bytes& b) { b[78] = 'X'; }, PlayerSettingsError::BadText, 70},
    {"lone surrogate", [](Bytes& b) { put16(b, 70, 0xD800); }, PlayerSettingsError::BadText, 70},
    {"object not empty", [](Bytes& b) { b[180] = 1; }, PlayerSettingsError::BadObject, 176},
    {"trailing byte", [](Bytes& b) { b.push_back(0); }, PlayerSettingsError::TrailingBytes, 212},
};

TEST(PlayerSettingsBlock, RefusesEachMalformedBlock) {
    for (const Malformed& c : kMalformed) {
        // Each case starts from a fresh copy, so that no damage carries over into the next.
        Bytes block = storedBlock();
        c.damage(block);
        const PlayerSettingsResult result = decodePlayerSettings(block);
        ASSERT_TRUE(std::holds_alternative<PlayerSettingsFailure>(result)) << c.name << ": accepted";
        const auto failure = std::get<PlayerSettingsFailure>(result);
        EXPECT_EQ(failure.error, c.error) << c.name << ": " << describe(failure.error);
        EXPECT_EQ(failure.offset, c.offset) << c.name;
    }
}

// Reads only inside the span it is given: each prefix is decoded from its
// own exact-size heap copy, so a read past the end would touch freed or
// foreign memory rather than the rest of the stored block.
TEST(PlayerSettingsBlock, RefusesEveryTruncation) {
    const Bytes whole = storedBlock();
    // Stops one short of the full length, since the whole block is the one that must be accepted.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const PlayerSettingsResult result = decodePlayerSettings(prefix);
        ASSERT_TRUE(std::holds_alternative<PlayerSettingsFailure>(result)) << "accepted " << length << " bytes";
        const auto error = std::get<PlayerSettingsFailure>(result).error;
        // Where the cut falls decides the error. At 40 bytes value 4's count, at 38 to 41, is
        // itself incomplete: ShortBlock. At 50 bytes the count of 14 can be read, but only 8 bytes
        // follow it: CountPastEnd.
        EXPECT_TRUE(error == PlayerSettingsError::ShortBlock || error == PlayerSettingsError::CountPastEnd)
            << length << " bytes: " << describe(error);
    }
}

}  // namespace
}  // namespace northwise
