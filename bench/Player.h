#pragma once

#include "levels/Autopilot.h"

namespace plinkett::bench {

/// Starts the game for someone who has done every objective and bought every upgrade, so that star fields are at
/// their largest and pickups at their most frequent.
void startAsVeteran(HeadlessGame& a_game, PlatformName a_platform = PlatformName::Android);

/// Plays the main track for as long as it is asked to, and jumps for the shields and boosts on the way.
class Player
{
public:
    /// Starts the run.
    explicit Player(HeadlessGame& a_game);

    /// Before each frame. Throws if the run is lost, as its frames would no longer be those of play.
    void steer();

private:
    bool isAtPowerup() const;

    HeadlessGame& _game;
    std::optional<levels::Autopilot> _autopilot;
    bool _isTapping = false;
};

} // namespace plinkett::bench
