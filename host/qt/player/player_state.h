// The movie player's one state and the steps between states: whether an
// engine runs, whether it was warmed up ahead of use or started for the
// movie, and whether the window asked for the movie. Toolkit-free.
#pragma once

namespace northwise {

enum class PlayerState {
    Idle,           // no engine, and nothing asked to play
    WarmingUp,      // a hidden engine compiles the runtime on an empty movie
    AwaitingFrame,  // asked to play: the engine starts once the loading line is on screen
    TakingOver,     // asked to play on the warmed-up engine, whose page is still loading
    PlayingWarmed,  // the warmed-up engine has the movie
    Playing,        // an engine started for this movie has it
    Failed,         // the notice shows, for good
};

enum class PlayerStep {
    WarmUp,         // a hidden engine starts ahead of use
    Play,           // the window asks for the movie
    EngineStarted,  // an engine starts with the movie on its page
    MovieSent,      // the warmed-up page has the movie
    EngineFailed,   // the movie, the runtime or the engine failed, and the engine is gone
    EngineDropped,  // the engine goes unused: no movie to play, or warmed up for another
};

// The state the step leads to; a step that does not apply leaves the state
// as it is. A warmed-up engine that fails once asked gives way to a fresh
// one (Playing); one that fails hidden just goes (Idle).
PlayerState after(PlayerState state, PlayerStep step);

// The window asked for the movie: the stage shows the loading line until
// the movie covers it.
bool asksToPlay(PlayerState state);

}  // namespace northwise
