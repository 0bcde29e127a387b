#pragma once

#include "soak/Dice.h"
#include "support/HeadlessGame.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace plinkett {

/// A player without a plan. He is drawn to the buttons that he has tried least, but also presses where a button
/// was or will be, and his pace swings between mashing and waiting.
class RandomFinger
{
public:
    RandomFinger(HeadlessGame& a_game, Dice& a_dice) : _game(a_game), _dice(a_dice) {}

    /// Before every frame.
    void act();
    /// Lets go, and forgets the rest of the gesture.
    void lift();

private:
    enum class Mood { Mashing, Browsing, Playing, Waiting };
    enum class Stroke { Press, Move, Release };

    struct Step
    {
        int framesBefore;
        Stroke stroke;
        Point position;
    };

    void planGesture();
    int pause();
    Point aim();
    Point aimAtButton(const std::vector<const Button*>& a_buttons);
    Point anywhere();

    HeadlessGame& _game;
    Dice& _dice;
    /// How many times less likely than other buttons he is to take one that gives up a screen or a run.
    int _persistence = _dice.pick({1, 3, 10});
    Mood _mood = Mood::Browsing;
    int _moodFramesLeft = 0;
    bool _wasRunning = false;
    std::deque<Step> _gesture;
    std::map<std::string, int> _timesTried;
    std::deque<Point> _recentButtons;
};

} // namespace plinkett
