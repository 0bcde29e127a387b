#pragma once

#include "engine/core/Callback.h"
#include "frame/TrackCategory.h"
#include "frame/scenes/BaseScene.h"
#include "frame/scenes/Layers.h"

#include <cstdint>

namespace plinkett {

/// What a finished run hands to its results overlay.
struct RunResults
{
    Layers layers; ///< The run's, for handing the background back after the shop.
    TrackCategory trackCategory = TrackCategory::MAIN;
    unsigned track = 1;
    std::int32_t score = 0;
    unsigned trophiesCount = 0;
    std::vector<std::string> missionsDone; ///< Their titles, in the order completed.
    bool isLevelUp = false;
    std::uint32_t coins = 0;
    bool isNewHighscore = false;
    Callback retryCallB;
    Callback menuCallB;
};

/// Makes the screens that a run or the shop leads to, which they cannot name themselves.
class Screens
{
public:
    virtual ~Screens() = default;

    /// Kept until the application ends.
    static void init(std::unique_ptr<Screens> a_screens);
    static Screens& instance();

    virtual std::shared_ptr<BaseScene> mainMenu() = 0;
    virtual std::shared_ptr<BaseScene> trackSelection(bool a_doShowReviewWindow) = 0;
    /// Puts the overlay on top of the host, which calls its `onFrame` once a frame from then on.
    virtual std::shared_ptr<BaseScene> results(Container& a_host, RunResults a_results) = 0;
};

} // namespace plinkett
