#pragma once

#include "engine/core/Callback.h"

namespace plinkett {

/// Points a player who has stars but no upgrade to the shop, twice at most.
class UpgradeOffer
{
public:
    /// Runs exactly one of the two: `a_onDeclined` at once when no offer is made, otherwise as the player answers.
    static void makeIfDue(Callback a_onAccepted, Callback a_onDeclined);
};

} // namespace plinkett
