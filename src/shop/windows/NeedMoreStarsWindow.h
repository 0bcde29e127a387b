#pragma once

#include "frame/GameSettings.h"
#include "shop/windows/YesNoWindow.h"

namespace plinkett {

/// Offers the free-stars tab to a player who cannot afford something. Displaced, it answers yes.
class NeedMoreStarsWindow : public YesNoWindow
{
public:
    NeedMoreStarsWindow() : YesNoWindow("NeedMoreStarsWindow", LAYOUT, true) {}

private:
    static constexpr Layout LAYOUT{.picture = "barGetMoreStars",
                                   .center = {STAGE_CENTER.x, STAGE_CENTER.y - 50},
                                   .buttonSpread = 86,
                                   .buttonY = 300};
};

} // namespace plinkett
