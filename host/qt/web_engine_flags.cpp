// The web engine's start switches; see web_engine_flags.h.
#include "host/qt/web_engine_flags.h"

#include <cstdlib>
#include <string>

namespace northwise {

namespace {

// The audio service in the menu's own process: started out of it, it is a
// helper process of its own, launched while the movie's runtime opens its
// sound and waited for, the copy of the engine's library mapped once more.
constexpr char kStartFlags[] = "--disable-features=AudioServiceOutOfProcess";

}  // namespace

void setWebEngineStartFlags() {
    const char* users = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string flags = users && *users ? std::string(users) + ' ' : std::string();
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + kStartFlags).c_str(), 1);
}

}  // namespace northwise
