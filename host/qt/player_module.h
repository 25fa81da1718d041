// The separately built player module in the program's folder, opened at
// most once and only when first asked, with its three entry points looked
// up as it opens.
#pragma once

#include <QByteArray>
#include <string>

#include "host/qt/movie_player.h"

namespace northwise {

class PlayerModule {
public:
    // Whether the module's file is there to open.
    static bool present(const std::string& path);
    // Opens the module at the first call; whether it can make players.
    bool open(const std::string& path);
    bool triedToOpen() const { return tried_; }

    // Null when the module is not open or the player cannot start.
    MoviePlayer* create(QWidget* parent, const MoviePlayerSettings& settings, const OpenLinkFunction& openLink) const;
    void warmUp(const QByteArray& movie) const;
    void endWarmUp() const;

private:
    bool tried_ = false;
    CreateMoviePlayerFunction create_ = nullptr;
    WarmUpMoviePlayerFunction warmUp_ = nullptr;
    EndMoviePlayerWarmUpFunction endWarmUp_ = nullptr;
};

}  // namespace northwise
