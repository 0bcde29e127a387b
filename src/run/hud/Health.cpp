/*
 * Tracks the lives, and shows a hit both on the runner and on the life icon. decrease() takes the
 * life and starts the effects; update() then carries them on frame by frame, since the icons'
 * tweens are put on no clock and stand still without it.
 */
#include "run/hud/Health.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr unsigned BLINK_FRAMES = 60;
constexpr unsigned BLINK_PERIOD = 6;

constexpr Point MIDDLE_ICON{STAGE_CENTER.x, 33};
constexpr Point ICON_SPACING{150, 0};
constexpr double PULSE_SCALE = 1.2;
constexpr double HALF_PULSE_SECONDS = 0.25;
constexpr Color LOST_TINT = 0x646464;
constexpr double LOST_ALPHA = 0.5;

} // namespace

// Grows to 1.2 and back, a quarter of a second each way. The way back reuses the same tween, and
// the life icon turns grey at its end.
void Health::Icon::pulse()
{
    const auto shrink = [this] {
        tween.reset(*image, HALF_PULSE_SECONDS).scale(1).onComplete([this] {
            if (greysAfterPulse) {
                image->setTint(LOST_TINT);
                image->setAlpha(LOST_ALPHA);
            }
        });
    };
    tween.reset(*image, HALF_PULSE_SECONDS).scale(PULSE_SCALE).onComplete(shrink);
}

void Health::Icon::pulseUnlessPulsing()
{
    // The magnet asks for a pulse in every frame, and a restart each time would never let one
    // finish.
    if (tween.isComplete()) {
        pulse();
    }
}

Health::Health()
{
    _extraLife.image = addChild(makeCenteredImage("extraLife", MIDDLE_ICON));
    _extraLife.greysAfterPulse = true;
    _superMagnet.image = addChild(makeCenteredImage("superMagnet", MIDDLE_ICON - ICON_SPACING));
    _starDoubler.image = addChild(makeCenteredImage("starDoubler", MIDDLE_ICON + ICON_SPACING));
}

void Health::decrease()
{
    if (_health == 0) {
        return;
    }
    _extraLife.pulse();
    // The blink lasts 60 frames, with a flip every 6. With no life left it is not needed, as
    // canBeHit() is already false.
    if (--_health > 0) {
        _timer = BLINK_FRAMES;
        _blinker = Blinker(BLINK_PERIOD);
    }
}

void Health::reset()
{
    _doTweenMagnet = false;
    _health = MAX_HEALTH;
    // The blink and the pulse of a life lost just before go too: else a retry soon after a hit would start out
    // blinking and immune, with the icon caught in mid-pulse.
    _timer = 0;
    _extraLife.tween.stop();
    _extraLife.image->setScale(1);
    _extraLife.image->setTint(WHITE);
    _extraLife.image->setAlpha(1);
}

void Health::update(DisplayObject& a_hero)
{
    if (_timer > 0) {
        _blinker.update(a_hero, BLINK_PERIOD);
        if (--_timer == 0) {
            a_hero.setAlpha(1);
        }
    }
    _starDoubler.tween.advance(FRAME_SECONDS);
    _superMagnet.tween.advance(FRAME_SECONDS);
    if (_doTweenMagnet) {
        _superMagnet.pulseUnlessPulsing();
    }
    _extraLife.tween.advance(FRAME_SECONDS);
}

} // namespace plinkett
