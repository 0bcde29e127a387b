/*
 * Drives the runner through three states: Running handles jumps, modes, gravity and movement,
 * Flying follows a spinning arc, and None stands still. The collision component reports contacts
 * to `onContact`, which acts on them only while he runs, and results go out through the callbacks.
 * Powerups use two separate slots, so the magnet can work beside a shield or a boost.
 */
#include "run/hero/Hero.h"

#include "collision/World.h"
#include "frame/GameHelper.h"
#include "frame/sound/SoundManager.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

constexpr unsigned SCORE_PER_GROUND_FRAME = 20;
constexpr unsigned STEP_PERIOD = 24;
/// The rocket's rider sits this far forward.
constexpr double MAGNET_X_ON_ROCKET = 10;

constexpr Point FLIGHT_VELOCITY{8, -16};
constexpr double FLIGHT_GRAVITY = 1.3;
constexpr double FLIGHT_TURN = radians(2);
constexpr double FLIGHT_END_Y = STAGE_HEIGHT + 50;

/// Two modes' looks and a burst.
constexpr std::size_t PASSING_CHILDREN = 3;

} // namespace

// `_clock` is the first member in the class because the initializers of the three looks use it.
Hero::Hero(Point a_collBox, const Layers& a_layers, Clock* a_clock)
    : Container("hero"),
      _clock(a_clock != nullptr ? *a_clock : sharedClock()),
      collision{a_collBox, this},
      _body(add<HeroBody>(_clock, GameProgress::equippedChar)),
      _smoke(_clock)
{
    collision.postContactCallB = [this](Contact a_kind, CollisionComponent* a_other) { onContact(a_kind, a_other); };
    setLayers(a_layers);
    reserveChildren(PASSING_CHILDREN);
}

void Hero::update(bool a_isTouchDown)
{
    switch (_currState) {
    case State::Running: runState(a_isTouchDown); break;
    case State::Flying: flyState(); break;
    case State::None: break;
    }
}

void Hero::fly()
{
    playAnimation(Look::Jump);
    velocity = FLIGHT_VELOCITY;
    _currState = State::Flying;
}

void Hero::stopRunning()
{
    // The vertical speed is kept, so a jump that was interrupted goes on after `resume`.
    velocity.x = 0;
    _currState = State::None;
}

void Hero::pause()
{
    stopRunning();
    _body->design().pause();
    _smoke.setPlaying(false);
}

void Hero::resume()
{
    // The earlier state is not remembered: he runs from here, even if he was flying.
    _currState = State::Running;
    velocity.x = RUN_SPEED;
    _body->design().play();
    _smoke.setPlaying(true);
}

void Hero::reset()
{
    setRotation(0);
    _smoke.clear();
    // A mode still in a slot ends in the usual way, with its callback and sound.
    endPowerupMode();
    endSupermagnetMode();
    setAlpha(1);
    setVisible(true);
    setDesignVisibe(true);
}

void Hero::placeOnFloor(double a_x)
{
    // Modes must end before `resume` reads `RUN_SPEED`, which the speed modes change.
    reset();
    playAnimation(Look::Run);
    resume();
    // The position lies `collBox.y` above the feet, so this puts the feet on the floor line.
    setPosition({a_x, World::FLOOR_Y - collision.collBox.y});
    collision.isOnGround = true;
    velocity.y = 0;
}

bool Hero::hasMode(PowerupType a_type) const
{
    return a_type == PowerupType::Magnet ? _supermagnetMode.has_value()
                                         : _powerupMode != nullptr && _powerupMode->type() == a_type;
}

void Hero::runState(bool a_isTouchDown)
{
    // Above normal speed the touch is ignored, so he can't jump then.
    if (a_isTouchDown && velocity.x <= NORMAL_SPEED) {
        jump();
    }
    // Checked after the jump, so the frame of take-off earns no ground score and makes no step.
    if (collision.isOnGround) {
        runOnGround();
    }
    updateModes();
    velocity.y += GRAVITY;
    moveBy(velocity);
    _smoke.update();
}

void Hero::flyState()
{
    setRotation(rotation() + FLIGHT_TURN);
    velocity.y += FLIGHT_GRAVITY;
    moveBy(velocity);
    if (y() >= FLIGHT_END_Y) {
        setVisible(false);
    }
    _smoke.update();
}

void Hero::jump()
{
    // Testing and clearing in one go allows one take-off per landing. A touch held through the
    // landing jumps again.
    if (std::exchange(collision.isOnGround, false)) {
        velocity.y = JUMP_SPEED;
        playAnimation(Look::Jump);
        SoundManager::playSound("jump1");
        callIfSet(onJumpCallB);
    } else if (velocity.y < 0) {
        // Holding cuts the net pull from 1.75 to 0.5 a frame: after a first move at -17.75, the
        // next is at -17.25 instead of -16. Once he falls, holding has no effect.
        velocity.y += JUMP_ADD;
    }
}

void Hero::runOnGround()
{
    callIfSet(onGotScoreCallB, SCORE_PER_GROUND_FRAME);
    _smoke.run(feet());
    // The timer starts at 1, so the first ground frame sounds a step, then every 24th. In a fast
    // mode the count stands still.
    if (!isFast() && --_timerSoundStep == 0) {
        _timerSoundStep = STEP_PERIOD;
        SoundManager::playSound(std::exchange(_isSecondStep, !_isSecondStep) ? "step2" : "step1");
    }
}

void Hero::updateModes()
{
    if (_powerupMode != nullptr) {
        _powerupMode->update();
        // The slot is emptied here, after the mode's `update` has returned, so that the mode isn't
        // destroyed inside its own call.
        if (!_powerupMode->isAlive()) {
            endPowerupMode();
        }
    }
    if (_supermagnetMode) {
        _supermagnetMode->update();
        if (!_supermagnetMode->isAlive()) {
            endSupermagnetMode();
        }
    }
}

void Hero::onContact(Contact a_kind, CollisionComponent* a_other)
{
    if (_currState != State::Running) {
        return;
    }
    switch (a_kind) {
    case Contact::HitBlock:
        // The check also uses up a shield, so it must run just once per hit.
        if (!absorbsHit()) {
            callIfSet(onHitCallB, *a_other);
        }
        break;
    case Contact::Hit: onHitObject(*a_other); break;
    case Contact::Floor:
        SoundManager::playSound("land1");
        _smoke.land(feet());
        playAnimation(Look::Run);
        break;
    }
}

void Hero::onHitObject(CollisionComponent& a_other)
{
    switch (a_other.tag) {
    case CollisionTag::ShieldPowerup: startPowerupMode<ShieldPowerupMode>(); break;
    case CollisionTag::SpeedPowerup: startPowerupMode<BoostPowerupMode>(); break;
    case CollisionTag::SuperMagnetPowerup:
        // During a start boost the magnet has no effect, but the pickup is still reported below.
        if (!hasMode(PowerupType::StartBoost)) {
            startSupermagnetMode();
        }
        break;
    case CollisionTag::Car:
    case CollisionTag::Helicopter:
        if (absorbsHit()) {
            // Leaving here keeps an absorbed vehicle from reaching the callback.
            return;
        }
        break;
    default: break;
    }
    callIfSet(onHitObjectCallB, a_other);
}

bool Hero::absorbsHit()
{
    if (auto* shield = std::get_if<ShieldPowerupMode>(&_mainSlot)) {
        shield->vanish();
    }
    // Whatever mode fills the main slot absorbs the hit, a boost included; the magnet has its own
    // slot and gives no protection.
    return _powerupMode != nullptr;
}

void Hero::onPowerupModeStarted()
{
    SoundManager::playSound("powerupStart");
    if (isFast()) {
        SoundManager::stopMusic();
    }
    placeMagnetLook();
}

void Hero::endPowerupMode()
{
    if (_powerupMode == nullptr) {
        return;
    }
    finishMode(*_powerupMode);
    // `isFast` reads the mode through `_powerupMode`, so the music is settled before the pointer
    // is cleared.
    if (isFast() && !GameHelper::isReturningMenu) {
        SoundManager::playLastMusic();
    }
    _powerupMode = nullptr;
    // Destroys the mode, so no pointer to it may be left by now. The magnet is placed afterwards,
    // when `isFast` is false again.
    _mainSlot.emplace<std::monostate>();
    placeMagnetLook();
}

void Hero::startSupermagnetMode()
{
    // `emplace` alone would destroy a running magnet without its `exit` and its end callback.
    endSupermagnetMode();
    _supermagnetMode.emplace(*this);
    SoundManager::playSound("powerupStart");
    placeMagnetLook();
}

void Hero::endSupermagnetMode()
{
    if (_supermagnetMode) {
        finishMode(*_supermagnetMode);
        _supermagnetMode.reset();
    }
}

void Hero::finishMode(IPowerupMode& a_mode)
{
    // A mode cut short still has to undo its effects; one that has run out is not exited again
    // here.
    if (a_mode.isAlive()) {
        a_mode.exit();
    }
    callIfSet(onPowerupEndCallB, a_mode);
    SoundManager::playSound("powerupEnd");
}

void Hero::placeMagnetLook()
{
    magnetLook.design().setX(isFast() ? MAGNET_X_ON_ROCKET : 0);
}

} // namespace plinkett
