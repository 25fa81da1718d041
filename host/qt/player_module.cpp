// Opens the player module and looks up its entry points; see player_module.h.
#include "host/qt/player_module.h"

#include <dlfcn.h>
#include <unistd.h>

namespace northwise {

bool PlayerModule::present(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

// The module is opened by the folder's bytes: a folder name that is not
// valid UTF-8 would not survive the trip through a QString. It stays open
// for as long as the program runs.
bool PlayerModule::open(const std::string& path) {
    if (!tried_) {
        tried_ = true;
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            create_ = reinterpret_cast<CreateMoviePlayerFunction>(dlsym(module, "northwise_create_movie_player"));
            warmUp_ = reinterpret_cast<WarmUpMoviePlayerFunction>(dlsym(module, "northwise_warm_up_movie_player"));
            endWarmUp_ =
                reinterpret_cast<EndMoviePlayerWarmUpFunction>(dlsym(module, "northwise_end_movie_player_warm_up"));
        }
    }
    return create_ != nullptr;
}

MoviePlayer* PlayerModule::create(QWidget* parent, const MoviePlayerSettings& settings,
                                  const OpenLinkFunction& openLink) const {
    return create_ ? create_(parent, settings, openLink) : nullptr;
}

void PlayerModule::warmUp(const QByteArray& movie) const {
    if (create_ && warmUp_) warmUp_(movie);
}

void PlayerModule::endWarmUp() const {
    if (create_ && endWarmUp_) endWarmUp_();
}

}  // namespace northwise
