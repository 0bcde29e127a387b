/*
 * Plays a reward into the star balance: after a short wait the bar counts up in steps, a sound
 * marks the end, and a second countdown closes the window. Only the display changes here, not
 * GameProgress.
 */
#include "progress/windows/ShowRewardWindow.h"

#include "frame/ads/AdHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

constexpr std::uint32_t STARS_PER_FRAME = 15;
constexpr unsigned EXIT_FRAMES = 60;
constexpr double ABOVE_STAGE = -100;
constexpr double SLIDE_SECONDS = 0.25;
constexpr double SLIDE_DELAY = 0.5;

} // namespace

// The reward must already be in GameProgress::stars, since it is subtracted to get the starting
// figure. With 500 stars and a reward of 40 the bar starts at 460.
ShowRewardWindow::ShowRewardWindow(std::uint32_t a_rewardStarsCount, bool a_doTween)
    : Window("ShowRewardWindow"),
      _rewardStarsLeft(a_rewardStarsCount),
      _stars(GameProgress::stars - a_rewardStarsCount),
      _doTween(a_doTween),
      _bar(add<BalanceBar>())
{
    _bar->showStars(_stars);
}

void ShowRewardWindow::open(std::uint32_t a_rewardStarsCount, Callback a_onClosed, bool a_doTween)
{
    const auto window = std::make_shared<ShowRewardWindow>(a_rewardStarsCount, a_doTween);
    window->onCloseCallB = [onClosed = std::move(a_onClosed)] {
        AdHelper::instance().setCanShowChartboost(true);
        callIfSet(onClosed);
    };
    WindowManager::instance().addWindow(window);
    // Comes after addWindow, so that a reward window closing during that call cannot lift the hold
    // again.
    AdHelper::instance().setCanShowChartboost(false);
}

void ShowRewardWindow::update()
{
    if (_timer > 0) {
        --_timer;
    }
    if (_timer == 0 && _rewardStarsLeft > 0) {
        countUp();
    }
    if (_timerExit > 0 && --_timerExit == 0) {
        close();
    }
    ButtonManager::update();
}

void ShowRewardWindow::onStart()
{
    if (_doTween) {
        setY(ABOVE_STAGE);
        // While it waits up there, the bar's lower edge would just show.
        setVisible(false);
        slide(SLIDE_SECONDS, Easing::EaseOut).y(0).delay(SLIDE_DELAY).onStart([this] { setVisible(true); });
    }
}

void ShowRewardWindow::onClosed()
{
    // Finished with the manager first, so that the callback runs when this window is already done.
    WindowManager::instance().finishWindow();
    callOnce(onCloseCallB);
}

void ShowRewardWindow::countUp()
{
    // The last step is cut to what is left: 40 stars go up by 15, 15 and 10.
    const std::uint32_t step = std::min(STARS_PER_FRAME, _rewardStarsLeft);
    _rewardStarsLeft -= step;
    _stars += step;
    _bar->showStars(_stars);
    if (_rewardStarsLeft == 0) {
        SoundManager::playSound("achievementGot");
        _timerExit = EXIT_FRAMES;
    }
}

void ShowRewardWindow::close()
{
    if (_doTween) {
        // The exit waits for the slide to end, or the bar would vanish before it had moved away.
        slide(SLIDE_SECONDS, Easing::EaseIn).y(ABOVE_STAGE).onComplete([this] { exit(); });
    } else {
        exit();
    }
}

} // namespace plinkett
