#pragma once

#include "levels/Jump.h"
#include "support/Runs.h"

#include <map>

namespace plinkett::levels {

/// Plays a run by touches alone, with the solver's jumps. It takes up no offer and goes after no pickup, but copes
/// with those that it happens to meet.
class Autopilot
{
public:
    /// Plans every room of the run that has just begun, with its jumps at that point of their windows (see
    /// `Route::jumps`). Throws for a room that has no way through.
    explicit Autopilot(HeadlessGame& a_game, double a_lateness = 0.5, double a_length = 0.5);

    /// Presses or lifts the finger as the next frame needs it. It allocates nothing.
    void steer();
    /// Steers and steps.
    void play(int a_frames = 1);

private:
    using Plan = std::array<std::vector<Jump>, PHASES>;

    bool wantsTouch() const;

    HeadlessGame& _game;
    const RunScene& _run;
    std::map<const Room*, Plan> _plans;
    bool _isTouching = false;
};

} // namespace plinkett::levels
