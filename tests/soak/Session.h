#pragma once

#include "soak/Dice.h"
#include "soak/Ledger.h"
#include "soak/RandomDevice.h"
#include "soak/RandomFinger.h"
#include "soak/Saves.h"
#include "soak/StageWatch.h"
#include "support/HeadlessGame.h"

#include <deque>
#include <optional>

namespace plinkett {

/// One sitting of random play from launch to quitting, all of which follows from its seed. A broken rule throws.
class Session
{
public:
    Session(unsigned a_seed, PlatformName a_platform, Wealth a_wealth);

    /// That many frames at random, and now and then, as at the end, the shortest way back to the main menu.
    void play(long a_frames);

    /// Those that the game has run since it loaded.
    long frames() const { return _frames; }
    const Places& places() const { return _stage.places(); }
    /// The last things that happened, a line each.
    std::string trail() const;

private:
    void step();
    void audit();
    void meddleWithPlayTime();
    void returnToMenu();
    void record(const std::string& a_what);

    HeadlessGame _game;
    Dice _dice;
    RandomFinger _finger{_game, _dice};
    RandomDevice _device{_game, _dice};
    StageWatch _stage{_game};
    std::optional<Ledger> _ledger;
    long _frames = 0;
    int _framesToPlayTimeObjective = 0;
    std::string _place;
    std::deque<std::string> _trail;
};

} // namespace plinkett
