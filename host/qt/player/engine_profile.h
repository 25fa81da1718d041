// The web engine profile the player runs in, with the engine's security
// settings: off the record, every request through the request guard, and
// every feature the movie does not need switched off.
#pragma once

#include <memory>

class QWebEngineProfile;

namespace northwise {

class RequestGuard;

// The guard must outlive the profile.
std::unique_ptr<QWebEngineProfile> makePlayerProfile(RequestGuard& guard);

}  // namespace northwise
