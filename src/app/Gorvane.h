#pragma once

#include "app/LoadingChain.h"
#include "app/ServiceIds.h"
#include "engine/core/Subscription.h"
#include "engine/display/Container.h"

namespace plinkett {

/// The root of the stage: it opens the services, loads the assets, starts the game, drives its frames, and sees
/// it through deactivation and activation. It holds the scene layer and, above that, the open window.
class Gorvane : public Container
{
public:
    explicit Gorvane(Callback a_removeSplash);

private:
    void init();
    void initGame();
    void payPendingRewards();
    void onFrame();
    void updatePlayTime();
    void onAppDeactivated();
    void onAppActivated();

    Callback _removeSplash;
    ServiceIds _ids;
    LoadingChain _loading;
    bool _isPlaying = false;
    bool _isActive = true;
    bool _wasSoundOn = true;
    bool _wasMusic = false;

    // In milliseconds of the application's clock.
    double _backgroundTime = 0;
    double _inactiveTime = 0;
    std::uint32_t _timeStartInMinutes = 0;
    std::uint32_t _lastSaveInMinutes = 0;

    Subscription _frames;
    Subscription _activations;
    Subscription _deactivations;
};

} // namespace plinkett
