#pragma once

#include <cstdint>

namespace plinkett {

/// Posts a score to the player's Facebook feed. It needs no screen, as the answers may come after that has gone.
class ScorePost
{
public:
    /// What a Facebook share button does: opens a session if need be, then the feed dialog.
    static void share(std::int32_t a_score);
};

} // namespace plinkett
