#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// The star and life-ring balances at the top left of the stage, as they are when the bar is made.
class BalanceBar : public Container
{
public:
    BalanceBar();

    void showStars(std::uint32_t a_stars) { _txtCash->setNumber(a_stars); }

private:
    std::shared_ptr<TextField> _txtCash;
};

} // namespace plinkett
