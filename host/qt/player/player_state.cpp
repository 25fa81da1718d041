// The movie player's transitions; see player_state.h.
#include "host/qt/player/player_state.h"

namespace northwise {

// Callers may send a step without checking the state first: startEngine sends EngineStarted while
// WarmingUp or Playing too, and the state stays as it is.
PlayerState after(PlayerState state, PlayerStep step) {
    using enum PlayerState;
    switch (state) {
        case Idle:
            if (step == PlayerStep::WarmUp) return WarmingUp;
            if (step == PlayerStep::Play) return AwaitingFrame;
            break;
        case WarmingUp:
            if (step == PlayerStep::Play) return TakingOver;
            if (step == PlayerStep::EngineFailed || step == PlayerStep::EngineDropped) return Idle;
            break;
        case AwaitingFrame:
            if (step == PlayerStep::EngineStarted) return Playing;
            break;
        case TakingOver:
            if (step == PlayerStep::MovieSent) return PlayingWarmed;
            // Going to Playing rather than Failed allows one retry: WebMoviePlayer::fail then
            // starts a fresh engine, and if that fails as well, Playing leads to Failed.
            if (step == PlayerStep::EngineFailed) return Playing;
            break;
        case PlayingWarmed:
            if (step == PlayerStep::EngineFailed) return Playing;
            break;
        case Playing:
            if (step == PlayerStep::EngineFailed) return Failed;
            break;
        case Failed: break;
    }
    return state;
}

bool asksToPlay(PlayerState state) {
    // Failed is left out, so the loading line is no longer painted under the notice; play() has to
    // test for Failed separately.
    return state == PlayerState::AwaitingFrame || state == PlayerState::TakingOver ||
           state == PlayerState::PlayingWarmed || state == PlayerState::Playing;
}

}  // namespace northwise
