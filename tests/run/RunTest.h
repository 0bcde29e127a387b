#pragma once

#include "support/GameTest.h"
#include "support/Runs.h"

#include <algorithm>

namespace plinkett {

/// Plays runs on a street of the test's own making.
class RunTest : public GameTest
{
public:
    static constexpr double ROOM = 1152;
    /// A low building in the middle of a room.
    static inline const std::string KIOSK = building("buildingKiosk", 520, 64, 60);

    void run(std::string_view a_objects, SaveData a_save = {}, TrackCategory a_category = TrackCategory::MAIN,
             unsigned a_track = 1)
    {
        useLevels(game, a_objects);
        game.start(afterTutorial(std::move(a_save)));
        startRun(game, a_category, a_track);
        game.clearRecords();
    }

    static const Hero& hero() { return currentRun().hero(); }
    static unsigned lives() { return currentRun().health().health(); }
    long timesPlayed(std::string_view a_sound) const { return std::ranges::count(game.sounds(), a_sound); }
    long timesLogged(std::string_view a_event) const
    {
        return std::ranges::count_if(game.events(),
                                     [a_event](const std::string& a_each) { return a_each.starts_with(a_event); });
    }

    /// Runs up to the next pickup of that name, and jumps for it.
    void take(std::string_view a_pickup)
    {
        game.stepUntil([&] { return game.shows(a_pickup) && game.find(a_pickup)->x() > hero().x() + 100; }, 20000);
        runTo(game, game.find(a_pickup)->x() - 70);
        game.tap(JUMP_SPOT).stepUntil([&] { return !game.shows(a_pickup); }, 20);
    }

    void pauseAndChoose(std::string_view a_button)
    {
        const std::string scene = game.scene();
        game.tap("buttonPause").tap(a_button).waitForScene(scene);
    }

    void waitForRestart()
    {
        game.stepUntil([] { return hero().x() == -3400; });
    }
};

} // namespace plinkett
