// The switches the movie player's web engine starts with, chosen for the
// movie's first frame after a cold start.
#pragma once

namespace northwise {

// Before any thread starts (the engine reads them from the environment
// when it first starts, much later): adds the switches to the user's own
// QTWEBENGINE_CHROMIUM_FLAGS, which stay in force.
void setWebEngineStartFlags();

}  // namespace northwise
