#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "frame/ObjectPool.h"

namespace plinkett {

/// A puff of the runner's smoke. It lasts the shorter of its timer and its clip.
class Effect : public Container
{
public:
    static constexpr PoolKey<Effect> SMOKE_RUN{"effectSmokeRun"};
    static constexpr PoolKey<Effect> SMOKE_LAND{"effectSmokeLand"};

    const PoolKey<Effect> type;
    /// Frames left to live; the owner sets it after `reset`.
    unsigned timer = 0;

    Effect(PoolKey<Effect> a_type, Clock& a_clock);

    Clip& design() { return *_design; }
    void reset();
    void update();

private:
    bool isRunningSmoke() const { return type.name == SMOKE_RUN.name; }

    Clock& _clock;
    std::shared_ptr<Clip> _design;
    Subscription _completion;
};

} // namespace plinkett
