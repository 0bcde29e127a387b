#pragma once

#include "progress/windows/PassingWindow.h"

namespace plinkett {

/// Shows the player's level as it is when the window is made.
class LevelUpWindow : public PassingWindow
{
public:
    LevelUpWindow();

    void update() override;

private:
    void onArrived() override;

    unsigned _timer = 180;
};

} // namespace plinkett
