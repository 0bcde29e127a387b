#pragma once

#include "frame/GameSettings.h"
#include "frame/windows/WindowManager.h"
#include "shop/windows/YesNoWindow.h"

namespace plinkett {

/// Invites a player who owns no upgrade into the shop. Displaced, it answers yes.
class UpgradePowerupsWindow : public YesNoWindow
{
public:
    UpgradePowerupsWindow() : YesNoWindow("UpgradePowerupsWindow", LAYOUT, true) {}

private:
    static constexpr Layout LAYOUT{.picture = "barUpgradePowerups",
                                   .center = {STAGE_CENTER.x, STAGE_CENTER.y - 50},
                                   .buttonSpread = 86,
                                   .buttonY = 303,
                                   .buttonScale = 0.9};

    void onClosed() override
    {
        // The answer finds the buttons unlocked already.
        WindowManager::instance().finishWindow();
        YesNoWindow::onClosed();
    }
};

} // namespace plinkett
