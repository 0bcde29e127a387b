#pragma once

#include "soak/Dice.h"
#include "support/SaveData.h"

namespace plinkett {

enum class Wealth { New, Middling, Rich };

/// A save of that kind. All but a new one stand close to several objectives, prompts and prices.
SaveData makeSave(Wealth a_wealth, Dice& a_dice);

} // namespace plinkett
