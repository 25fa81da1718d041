// Fuzzes the movie player's settings reader: any bytes give settings or a
// failure whose offset lies inside the block, never a read past it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "host/player_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A well-formed block of other value types than the stored one is shorter
    // or longer than it and still decodes: success says nothing of the size.
    const northwise::PlayerSettingsResult result = northwise::decodePlayerSettings(std::span(data, size));
    if (const auto* failure = std::get_if<northwise::PlayerSettingsFailure>(&result))
        if (failure->offset > size || northwise::describe(failure->error).empty()) __builtin_trap();
    return 0;
}
