#pragma once

#include "frame/ads/AdBanner.h"
#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/BaseScene.h"

namespace plinkett {

/// Lies over a frozen run. It knows nothing of runs: each button calls back the scene that pushed it, the sound
/// switch at once and the others when the overlay has been popped.
class PauseScene : public BaseScene
{
public:
    PauseScene(Callback a_retryCallB, Callback a_resumeCallB, Callback a_menuCallB, Callback a_muteCallB);

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

private:
    /// Logs the event, if there is one.
    ButtonCallback leaveWith(const Callback& a_callB, std::string_view a_event = {});
    void changeScene(const Callback& a_callB);

    Callback _retryCallB;
    Callback _resumeCallB;
    Callback _menuCallB;
    Callback _muteCallB;
    std::shared_ptr<ButtonRow> _row;
    std::shared_ptr<AdBanner> _houseAd;
};

} // namespace plinkett
