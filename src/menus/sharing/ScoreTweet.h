#pragma once

#include "engine/core/Callback.h"

#include <cstdint>

namespace plinkett {

/// Tweets a score through the device's sheet. It needs no screen, as the result may come after that has gone.
class ScoreTweet
{
public:
    /// Each may run after its screen has gone.
    struct Progress
    {
        Callback onPosting;
        Callback onSheetShown;
        Callback onEnded; ///< With any result.
    };

    /// What the tweet button does. When no tweet can be sent it tells the player why, and reports no progress; the
    /// desktop test value, which has no sheet, only ticks the objective off.
    static void share(std::int32_t a_score, const Progress& a_progress);
};

} // namespace plinkett
