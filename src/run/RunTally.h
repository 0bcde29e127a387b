#pragma once

#include "frame/scenes/Screens.h"
#include "progress/Mission.h"

namespace plinkett {

/// What one run has earned and used.
struct RunTally
{
    std::int32_t score = 0;
    std::uint32_t coins = 0;
    unsigned savemeUsed = 0;
    unsigned headstartBasicUsed = 0;
    unsigned headstartSuperUsed = 0;
    /// A headstart, a save-me, a shield or a boost; the magnet and life rings do not count.
    bool hasPickedPowerup = false;
    std::vector<std::string> missionsDone;
    bool isLevelUp = false;

    void addScore(std::int64_t a_points);
    /// Books the objective without a banner, and lists it for the results.
    void completeMission(Mission& a_mission);
    void completeDaysWithoutPowerups(unsigned a_day);

    /// Books the run into the progress, reports the main track's records, and saves. Gives the results, except for
    /// the objectives, of which more may come before they show.
    RunResults bank(TrackCategory a_category, unsigned a_trackNum, unsigned a_day);
};

} // namespace plinkett
