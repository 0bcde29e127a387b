/*
 * Counts down on screen, one frame per `update`, and returns true in the frame that ends it. A
 * timer of zero means idle, so the next `update` starts a new count; the caller must stop calling
 * after true.
 */
#include "run/hud/Countdown.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr int SECONDS = 3;
constexpr TextStyle NUMBER{185, 50, Font::TITAN_WHITE_45};
constexpr Point CENTER{STAGE_CENTER.x, STAGE_CENTER.y - 70};
constexpr double GROWTH_PER_FRAME = 0.02;
constexpr double FADE_PER_FRAME = 0.02;

} // namespace

Countdown::Countdown(Container& a_scene) : _scene(a_scene), _txtResumeCount(makeCenteredText(NUMBER, "", CENTER))
{
    _txtResumeCount->setName("txtResumeCount");
}

bool Countdown::update()
{
    if (_timerResumeGame == 0) {
        if (_txtResumeCount->parent() != &_scene) {
            _scene.addChild(_txtResumeCount);
        }
        _timerResumeGame = SECONDS * FRAME_RATE;
        _txtResumeCount->setScale(1);
        _txtResumeCount->setAlpha(1);
    }
    _txtResumeCount->setScale(_txtResumeCount->scaleX() + GROWTH_PER_FRAME);
    // A number fades out in 50 frames while growing to twice its size.
    _txtResumeCount->setAlpha(_txtResumeCount->alpha() - FADE_PER_FRAME);
    --_timerResumeGame;

    // A countdown that starts over on the number still shown goes on with it, without a tick.
    const int number = (_timerResumeGame + FRAME_RATE - 1) / FRAME_RATE;
    // The division rounds up. At 60 frames a second, 179 to 121 frames left show 3, and 120 shows
    // 2. Zero comes only in the last frame, where it makes no sound and the text is removed.
    if (std::exchange(_number, number) != number) {
        _txtResumeCount->setNumber(number);
        _txtResumeCount->setScale(1);
        _txtResumeCount->setAlpha(1);
        if (number > 0) {
            SoundManager::playSound("count");
        }
    }
    if (_timerResumeGame == 0) {
        _txtResumeCount->removeFromParent();
        return true;
    }
    return false;
}

void Countdown::reset()
{
    _timerResumeGame = 0;
    _txtResumeCount->removeFromParent();
}

} // namespace plinkett
