// One request's head as its bytes come in, for the loopback server: complete
// at its blank line, too long past the bound however it arrives (in one
// piece or many), otherwise waiting for more. Bytes in, no sockets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace northwise {

enum class HeadState { More, Complete, TooLong };

class HeadReader {
public:
    // A head beyond this is no browser's.
    static constexpr std::size_t kMaxBytes = 16 * 1024;

    // Adds what came; once Complete or TooLong, further bytes change nothing.
    HeadState take(std::string_view bytes);
    HeadState state() const { return state_; }
    // The head up to and with its blank line, once Complete.
    std::string_view head() const;

private:
    std::string bytes_;
    std::size_t end_ = 0;  // just past the blank line, once found
    HeadState state_ = HeadState::More;
};

}  // namespace northwise
