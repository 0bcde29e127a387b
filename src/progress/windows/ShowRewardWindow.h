#pragma once

#include "frame/windows/Window.h"
#include "progress/windows/BalanceBar.h"

namespace plinkett {

/// Counts up a reward that has been added to the stars already, and closes by itself.
class ShowRewardWindow : public Window
{
public:
    /// Runs however the window closes, with the buttons unlocked again.
    Callback onCloseCallB;

    explicit ShowRewardWindow(std::uint32_t a_rewardStarsCount, bool a_doTween = true);

    /// Opens one, and holds interstitials back until just before `a_onClosed`.
    static void open(std::uint32_t a_rewardStarsCount, Callback a_onClosed = {}, bool a_doTween = true);

    void update() override;

private:
    void onStart() override;
    void onClosed() override;
    void countUp();
    void close();

    std::uint32_t _rewardStarsLeft;
    std::uint32_t _stars;
    bool _doTween;
    unsigned _timer = 60;
    unsigned _timerExit = 0;
    std::shared_ptr<BalanceBar> _bar;
};

} // namespace plinkett
