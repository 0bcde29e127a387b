/*
 * Keeps the day count and fades its caption in and out. Each advance() flips between day and
 * night; reset() leaves day 1 by daylight, so the first call brings night and the second announces
 * "DAY 2".
 */
#include "run/hud/DayShower.h"

#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr TextStyle CAPTION{185, 50, Font::YELLOW};
constexpr Point CAPTION_CENTER{STAGE_CENTER.x, STAGE_CENTER.y - 150};
constexpr double CAPTION_SCALE = 1.2;
constexpr double FADE_SECONDS = 1.5;
constexpr double STAY_SECONDS = 5;

} // namespace

DayShower::DayShower() : _txtDay(addChild(makeCenteredText(CAPTION, "", CAPTION_CENTER, CAPTION_SCALE)))
{
    reset();
}

void DayShower::advance()
{
    setAlpha(0);
    _isDay = !_isDay;
    if (!_isDay) {
        return;
    }
    _txtDay->setText("DAY " + std::to_string(++_day));
    // Starts once the caption is fully in, on the same tween: 1.5 seconds in, 5 of stay, 1.5 out.
    const auto fadeOut = [this] {
        _tween.reset(*this, FADE_SECONDS).alpha(0).delay(STAY_SECONDS).playOn(sharedClock());
    };
    _tween.reset(*this, FADE_SECONDS).alpha(1).onComplete(fadeOut).playOn(sharedClock());
}

void DayShower::reset()
{
    _tween.stop();
    setAlpha(0);
    _day = 1;
    _isDay = true;
}

} // namespace plinkett
