/*
 * Drives a vehicle left at a fixed step per update and fades its looping sound by the distance to
 * the hero. Sound and movement are separate: updateSound() runs even while isOn is false, and
 * stop() leaves isOn as it was. Car and Helicopter add only their hearing ranges, box and height.
 */
#include "run/world/Vehicle.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"
#include "run/Street.h"

namespace plinkett {

namespace {

constexpr double SPEED = 4;
constexpr double FRAMES_PER_SECOND = 60;
constexpr double SOUND_START_DISTANCE = 3000;

constexpr Point CAR_BOX_INSET{30, 15};
constexpr double CAR_BOX_CLEARANCE = 3;

constexpr Point HELICOPTER_BOX{45, 37};
constexpr double HELICOPTER_BOX_CLEARANCE = 265;
/// From the frame's centre to the body's; the tail hurts nobody.
constexpr Point HELICOPTER_PIVOT_SHIFT{-43, 0};

} // namespace

Vehicle::Vehicle(const std::string& a_name, CollisionTag a_tag, Hearing a_hearing, Clock& a_clock)
    : Container(a_name),
      collision{.owner = this, .tag = a_tag},
      _design(addChild(makeClip(a_name + "_", Sheet::HERO, FRAMES_PER_SECOND))),
      _sound(&SoundManager::getSound(a_name)),
      _hearing(a_hearing)
{
    a_clock.add(*_design);
}

void Vehicle::update(Point a_heroPosition)
{
    if (_sound != nullptr) {
        updateSound(x() - a_heroPosition.x);
    }
    if (isOn) {
        setX(x() - SPEED);
    }
}

void Vehicle::stop()
{
    _hasPlayed = false;
    _design->stop();
    if (_sound != nullptr) {
        _sound->stop();
    }
}

void Vehicle::resume()
{
    _design->play();
    if (_sound != nullptr) {
        loopSound();
    }
}

// stop() also clears _hasPlayed, so the sound can start again on the next approach. The clip is
// then restarted, since stop() halted it.
void Vehicle::reset()
{
    isOn = false;
    stop();
    _design->play();
}

void Vehicle::updateSound(double a_distance)
{
    // For a car, 400 ahead gives 1 - 400 / 1600 = 0.75, and 300 behind gives 1 - 300 / 600 = 0.5.
    // Beyond either range the result would be negative, hence the clamp.
    _lastVolume = std::max(0.0, a_distance >= 0 ? 1 - a_distance / _hearing.ahead : 1 + a_distance / _hearing.behind);
    // The loop starts well outside both hearing ranges, so it begins at volume 0 and fades in.
    if (!_hasPlayed && a_distance < SOUND_START_DISTANCE) {
        _hasPlayed = true;
        loopSound();
    }
    _sound->setVolumeFactor(_lastVolume);
    // This is final: reset() does not bring the sound back, which is why the other methods test
    // for null.
    if (_lastVolume == 0 && x() < 0) {
        std::exchange(_sound, nullptr)->stop();
    }
}

void Vehicle::loopSound()
{
    // The volume first, or the audio thread might get in a moment at full blast.
    _sound->setVolumeFactor(_lastVolume);
    _sound->loop(false);
}

Car::Car(Clock& a_clock) : Vehicle("car", CollisionTag::Car, {.ahead = 1600, .behind = 600}, a_clock)
{
    // Half extents, less the inset: a picture of 200 by 100 gives 70 by 35. The height is set
    // after the box because it depends on it, and leaves the box's lower edge 3 above the ground.
    collision.collBox = design().picture().size * 0.5 - CAR_BOX_INSET;
    Vehicle::setY(GROUND_Y - CAR_BOX_CLEARANCE - collision.collBox.y);
}

Helicopter::Helicopter(Clock& a_clock)
    : Vehicle("helicopter", CollisionTag::Helicopter, {.ahead = 800, .behind = 1230}, a_clock)
{
    // Puts the body, not the picture's centre, at the vehicle's position, around which the box
    // lies.
    design().setPivot(design().pivot() + HELICOPTER_PIVOT_SHIFT);
    collision.collBox = HELICOPTER_BOX;
    Vehicle::setY(GROUND_Y - HELICOPTER_BOX_CLEARANCE - collision.collBox.y);
}

} // namespace plinkett
