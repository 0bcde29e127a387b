#pragma once

#include "soak/Dice.h"
#include "support/HeadlessGame.h"

#include <deque>
#include <string_view>

namespace plinkett {

/// Everything around the game at its least reliable: the player is called away, the network comes and goes, and
/// the services answer late, refuse, or speak up unasked.
class RandomDevice
{
public:
    RandomDevice(HeadlessGame& a_game, Dice& a_dice) : _game(a_game), _dice(a_dice) {}

    /// Before every frame, while the calls of the frame before are still on record.
    void act();
    /// Brings the game to the front, and lets the services answer.
    void calmDown();
    /// Now and then true just after a button or a hit, when slides and fades are about to follow.
    bool isAwkwardMoment();

private:
    void switchApplications();
    void changeServices();
    void sendAdEvents();
    void runPostingSheet();

    HeadlessGame& _game;
    Dice& _dice;
    int _framesBetweenCalls = _dice.pick({200, 1000, 10000}); ///< On average.
    int _calm = _dice.pick({3, 20, 100});                     ///< One awkward moment in so many is taken.
    int _framesAway = 0;
    int _framesToLeaving = 0;
    std::deque<std::string_view> _sheetEvents;
};

} // namespace plinkett
