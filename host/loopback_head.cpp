// Reading a request's head; see loopback_head.h.
#include "host/loopback_head.h"

namespace northwise {

namespace {
constexpr std::string_view kBlankLine = "\r\n\r\n";
}  // namespace

HeadState HeadReader::take(std::string_view bytes) {
    if (state_ != HeadState::More) return state_;
    // The blank line may straddle the pieces.
    const std::size_t from = bytes_.size() < kBlankLine.size() ? 0 : bytes_.size() - (kBlankLine.size() - 1);
    // Nothing past the bound is kept: a head that long is refused anyway.
    bytes_.append(bytes.substr(0, kMaxBytes + kBlankLine.size() - bytes_.size()));
    const std::size_t blank = bytes_.find(kBlankLine, from);
    if (blank == std::string::npos) {
        if (bytes_.size() > kMaxBytes) state_ = HeadState::TooLong;
        return state_;
    }
    end_ = blank + kBlankLine.size();
    state_ = end_ > kMaxBytes ? HeadState::TooLong : HeadState::Complete;
    return state_;
}

std::string_view HeadReader::head() const {
    return state_ == HeadState::Complete ? std::string_view(bytes_).substr(0, end_) : std::string_view();
}

}  // namespace northwise
