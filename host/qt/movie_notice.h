// The movie notice's words as Qt text, for the host (player missing, or not
// allowed to start) and the player module (movie failed, engine stopped).
#pragma once

#include <QString>

#include "host/movie_notice_words.h"

namespace northwise {

inline QString movieNoticeText(MovieNotice notice) {
    const std::string_view words = movieNoticeWords(notice);
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

}  // namespace northwise
