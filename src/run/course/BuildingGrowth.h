#pragma once

#include "run/world/Block.h"

#include <vector>

namespace plinkett {

/// Makes buildings pop up out of nothing, with tweens from the pool.
class BuildingGrowth
{
public:
    /// Fills the pool.
    explicit BuildingGrowth(Clock& a_sceneClock);

    void spawnBlock(Block& a_block);
    /// Cancels every growth, begun or waiting.
    void stopAll();

private:
    Tween& takeTween();
    void onTweenComplete(const Tween& a_tween, bool a_doStartNext);

    Clock& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens; ///< A rise is followed by its settling.
};

} // namespace plinkett
