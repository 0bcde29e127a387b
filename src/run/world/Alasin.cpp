/*
 * Counts down once armed, then drops by a fixed step per update until it lands, and plays its clip
 * and sound once. The constructor sets neither height nor wait, so reset() must come before the
 * first drop.
 */
#include "run/world/Alasin.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr Point BOX{34, 27};
constexpr double START_Y = -76;
constexpr double LANDED_Y = 422.5;
constexpr unsigned WAIT_FRAMES = 46;
constexpr double FALL_SPEED = 50;

} // namespace

Alasin::Alasin(Clock& a_clock, double a_mapX)
    : Container("alasin"), collision{BOX, this}, mapX(a_mapX), _design(addChild(makeClip("alasin_", Sheet::HERO)))
{
    _design->setLooping(false);
    a_clock.add(*_design);
}

void Alasin::update()
{
    if (!isOn || _hasLanded) {
        return;
    }
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    // From -76 the tenth step reaches 424, past 422.5, and is pulled back to it. Landing thus
    // comes 56 updates after arming, 46 of them waiting.
    setY(y() + FALL_SPEED);
    if (y() > LANDED_Y) {
        setY(LANDED_Y);
        _hasLanded = true;
        _design->play();
        SoundManager::playSound("alasin");
    }
}

void Alasin::reset()
{
    _design->stop();
    _waitFrames = WAIT_FRAMES;
    setY(START_Y);
    isOn = false;
    _hasLanded = false;
}

} // namespace plinkett
