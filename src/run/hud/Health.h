#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "run/powerups/Blinker.h"

namespace plinkett {

/// The runner's lives, his blink after losing one, and the icons of the three standing features of a run.
class Health : public Container
{
public:
    static constexpr unsigned MAX_HEALTH = 2;

    Health();

    unsigned health() const { return _health; }
    /// False with no life left, and during the blink.
    bool canBeHit() const { return _health > 0 && _timer == 0; }

    void decrease();
    void resetLifeTo1() { _health = 1; }
    void reset();

    /// Once a frame of play, and the icons move only then.
    void update(DisplayObject& a_hero);

    void blinkCoin() { _starDoubler.pulseUnlessPulsing(); }
    void startMagnetBlink() { _doTweenMagnet = true; }
    void stopMagnetBlink() { _doTweenMagnet = false; }

private:
    struct Icon
    {
        std::shared_ptr<Image> image;
        Tween tween;
        bool greysAfterPulse = false;

        void pulse();
        void pulseUnlessPulsing();
    };

    unsigned _health = MAX_HEALTH;
    unsigned _timer = 0;
    Blinker _blinker;
    bool _doTweenMagnet = false;
    Icon _extraLife;
    Icon _superMagnet;
    Icon _starDoubler;
};

} // namespace plinkett
