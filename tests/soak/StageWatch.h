#pragma once

#include "frame/buttons/Button.h"
#include "support/HeadlessGame.h"

#include <set>
#include <string>
#include <vector>

namespace plinkett {

using Places = std::set<std::string>;

/// Checks that the stage holds what it should and nothing dead, and notes the screens and windows that it has seen.
class StageWatch
{
public:
    explicit StageWatch(const HeadlessGame& a_game) : _game(a_game) {}

    const Places& places() const { return _places; }

    /// After every frame.
    void check();
    /// When the main menu has settled: nothing of any other screen may be left, not even in memory.
    void checkMenuIsAlone() const;

private:
    void checkScenes();
    void checkButtons();
    void note(DisplayObject& a_place);

    const HeadlessGame& _game;
    Places _places;
    std::vector<DisplayRef> _seen; ///< Those that may still be alive.
};

} // namespace plinkett
