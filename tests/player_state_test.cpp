// The movie player's course: a cold opening, a warmed-up engine taken over,
// and failures before and after the opening, as the steps the player takes;
// and the rules every step keeps (a failure shown stays, an asked-for
// movie is never forgotten, only the window's Play asks for it).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/qt/player/player_state.h"

namespace northwise {
namespace {

// Drives the transition function after(state, step) in two ways. Named courses start at Idle, feed
// each result into the next call and check where they end; a sweep then tries every listed state
// with every listed step, 7 x 6 = 42 pairs, and checks rules instead of exact results. The text()
// overloads spell out the path for failure messages. A new state or step must be added to these
// lists by hand, or the sweep passes without trying it.
constexpr std::initializer_list<PlayerState> kStates{
    PlayerState::Idle,          PlayerState::WarmingUp, PlayerState::AwaitingFrame, PlayerState::TakingOver,
    PlayerState::PlayingWarmed, PlayerState::Playing,   PlayerState::Failed,
};
constexpr std::initializer_list<PlayerStep> kSteps{
    PlayerStep::WarmUp,    PlayerStep::Play,         PlayerStep::EngineStarted,
    PlayerStep::MovieSent, PlayerStep::EngineFailed, PlayerStep::EngineDropped,
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// state added later. The "?" is left for values outside the enumeration.
std::string text(PlayerState state) {
    switch (state) {
        case PlayerState::Idle: return "Idle";
        case PlayerState::WarmingUp: return "WarmingUp";
        case PlayerState::AwaitingFrame: return "AwaitingFrame";
        case PlayerState::TakingOver: return "TakingOver";
        case PlayerState::PlayingWarmed: return "PlayingWarmed";
        case PlayerState::Playing: return "Playing";
        case PlayerState::Failed: return "Failed";
    }
    return "?";
}

std::string text(PlayerStep step) {
    switch (step) {
        case PlayerStep::WarmUp: return "WarmUp";
        case PlayerStep::Play: return "Play";
        case PlayerStep::EngineStarted: return "EngineStarted";
        case PlayerStep::MovieSent: return "MovieSent";
        case PlayerStep::EngineFailed: return "EngineFailed";
        case PlayerStep::EngineDropped: return "EngineDropped";
    }
    return "?";
}

TEST(PlayerState, EachCourseEndsWhereThePlayerMust) {
    struct Course {
        const char* what;
        std::vector<PlayerStep> steps;
        PlayerState end;
    };
    using enum PlayerStep;
    // The same EngineFailed leads to different places depending on what came before. While warming
    // up it stays hidden, and a later Play starts cold. Once a warmed engine has been taken over
    // it leads to Playing, on a fresh engine. A second failure there ends in Failed.
    const std::vector<Course> courses{
        {"opened cold", {Play, EngineStarted}, PlayerState::Playing},
        {"opened cold, the movie fails", {Play, EngineStarted, EngineFailed}, PlayerState::Failed},
        {"a failure shown stays, whatever is asked next", {Play, EngineStarted, EngineFailed, Play, WarmUp, EngineStarted},
         PlayerState::Failed},
        {"warmed up, not yet asked", {WarmUp}, PlayerState::WarmingUp},
        {"warmed up, asked before the page loaded", {WarmUp, Play}, PlayerState::TakingOver},
        {"warmed up and taken over", {WarmUp, Play, MovieSent}, PlayerState::PlayingWarmed},
        {"the warm engine fails hidden, the next warm-up starts again", {WarmUp, EngineFailed, WarmUp},
         PlayerState::WarmingUp},
        {"the warm engine fails hidden, the opening starts cold", {WarmUp, EngineFailed, Play},
         PlayerState::AwaitingFrame},
        {"the taken-over engine fails: a fresh one plays", {WarmUp, Play, MovieSent, EngineFailed}, PlayerState::Playing},
        {"the taken-over engine fails before the movie went", {WarmUp, Play, EngineFailed}, PlayerState::Playing},
        {"the fresh engine fails in its own right", {WarmUp, Play, MovieSent, EngineFailed, EngineFailed},
         PlayerState::Failed},
        {"warmed up for another movie", {WarmUp, EngineDropped, Play}, PlayerState::AwaitingFrame},
        {"a second warm-up or opening starts nothing more", {Play, WarmUp, Play}, PlayerState::AwaitingFrame},
    };
    for (const Course& course : courses) {
        PlayerState state = PlayerState::Idle;
        // Grows into a readable trace, such as "Idle -WarmUp-> WarmingUp -Play-> TakingOver". Only
        // the end state is checked, so this is what shows which step went astray.
        std::string path = "Idle";
        for (PlayerStep step : course.steps) {
            state = after(state, step);
            path += " -" + text(step) + "-> " + text(state);
        }
        EXPECT_EQ(state, course.end) << course.what << ": " << path;
    }
}

TEST(PlayerState, EveryStepKeepsTheRules) {
    // Covers pairs that no course above reaches, such as a step arriving in a state where it is
    // not expected.
    for (PlayerState state : kStates)
        for (PlayerStep step : kSteps) {
            const PlayerState next = after(state, step);
            const std::string where = text(state) + " -" + text(step) + "-> " + text(next);
            // Failed has no way out, whatever the step.
            if (state == PlayerState::Failed) {
                EXPECT_EQ(next, PlayerState::Failed) << where << ": the notice went";
            }
            // Once the movie is asked for, a step may change how it is played or end in failure,
            // but may not lead back to a state that has not been asked.
            if (asksToPlay(state)) {
                EXPECT_TRUE(asksToPlay(next) || next == PlayerState::Failed)
                    << where << ": the asked-for movie was forgotten, leaving a blank stage";
            }
            // Looks only at the moment of going from not asked to asked; steps between two asking
            // states are left to the rule above.
            if (!asksToPlay(state) && asksToPlay(next)) {
                EXPECT_EQ(step, PlayerStep::Play) << where << ": the movie played unasked";
            }
        }
}

}  // namespace
}  // namespace northwise
