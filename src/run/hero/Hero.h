#pragma once

#include "collision/CollisionComponent.h"
#include "engine/core/Callback.h"
#include "frame/scenes/Layers.h"
#include "run/hero/HeroBody.h"
#include "run/hero/HeroSmoke.h"
#include "run/powerups/MagnetPowerupMode.h"
#include "run/powerups/PowerupLook.h"
#include "run/powerups/SavemePowerupMode.h"
#include "run/powerups/ShieldPowerupMode.h"
#include "run/powerups/SpeedModes.h"

#include <span>
#include <variant>

namespace plinkett {

class Coin;

/// The runner. He moves by himself, one frame an update; the collision world finds the floor for him. Speeds are in
/// pixels a frame. The menus use him without a world, and so he never counts as standing on the ground there.
class Hero : public Container
{
    Clock& _clock;

public:
    using Look = HeroBody::Look;

    static constexpr double NORMAL_SPEED = 10;
    static constexpr double GRAVITY = 1.75;
    static constexpr double JUMP_SPEED = -19.5;
    /// Added in each frame of the rise in which the touch is still held.
    static constexpr double JUMP_ADD = -1.25;
    /// Raised by the speed modes; what `resume` goes back to.
    static inline double RUN_SPEED = NORMAL_SPEED;

    Point velocity{RUN_SPEED, 0};
    CollisionComponent collision;

    // Any of these may be left empty.
    std::function<void(unsigned)> onGotScoreCallB;
    /// At each take-off.
    std::function<void()> onJumpCallB;
    /// A solid hit with nothing to protect him.
    std::function<void(CollisionComponent&)> onHitCallB;
    /// A star, a pickup, or a vehicle with nothing to protect him.
    std::function<void(CollisionComponent&)> onHitObjectCallB;
    std::function<void(const IPowerupMode&)> onPowerupEndCallB;
    std::function<std::span<const std::shared_ptr<Coin>>()> getCoinsFunction = [] {
        return std::span<const std::shared_ptr<Coin>>();
    };

    // For the modes.
    PowerupLook boostLook{*this, _clock, "boostPowerup_", 30};
    PowerupLook shieldLook{*this, _clock, "shieldPowerup_", 60};
    PowerupLook magnetLook{*this, _clock, "magnetPowerup_", 60};

    /// Wears the equipped character. Without a clock he is animated on the shared one.
    Hero(Point a_collBox, const Layers& a_layers, Clock* a_clock = nullptr);

    void update(bool a_isTouchDown);

    /// Thrown off the stage after the last life.
    void fly();
    void stopRunning();
    /// Stops his animations too.
    void pause();
    void resume();
    /// Upright and visible, without smoke or powerups. Position, speed and state stay.
    void reset();
    /// Running on the floor line, as at the start of a run.
    void placeOnFloor(double a_x);

    void playAnimation(Look a_look) { _body->playAnimation(a_look); }
    void updateSkin(unsigned a_skin) { _body->updateSkin(a_skin); }
    void setDesignVisibe(bool a_flag) { _body->setLooksVisible(a_flag); }
    void setLayers(const Layers& a_layers) { _smoke.setLayer(a_layers[WORLD_LAYER]); }

    /// Fills the main slot. The old mode ends before the new one is made, or its exit would undo the new one.
    template <class Mode, class... Arguments>
    void startPowerupMode(Arguments... a_arguments)
    {
        endPowerupMode();
        _powerupMode = &_mainSlot.emplace<Mode>(*this, a_arguments...);
        onPowerupModeStarted();
    }

    /// Null when the main slot is empty.
    const IPowerupMode* powerupMode() const { return _powerupMode; }
    bool hasMode(PowerupType a_type) const;

private:
    enum class State { None, Running, Flying };

    void runState(bool a_isTouchDown);
    void flyState();
    void jump();
    void runOnGround();
    void updateModes();
    Point feet() const { return position() + Point{0, collision.collBox.y}; }

    void onContact(Contact a_kind, CollisionComponent* a_other);
    void onHitObject(CollisionComponent& a_other);
    /// A shield uses itself up on the hit.
    bool absorbsHit();

    bool isFast() const { return _powerupMode != nullptr && _powerupMode->isFast(); }
    void onPowerupModeStarted();
    void endPowerupMode();
    void startSupermagnetMode();
    void endSupermagnetMode();
    void finishMode(IPowerupMode& a_mode);
    void placeMagnetLook();

    State _currState = State::Running;
    std::shared_ptr<HeroBody> _body;
    HeroSmoke _smoke;
    unsigned _timerSoundStep = 1;
    bool _isSecondStep = false;

    std::variant<std::monostate, StartBoostPowerupMode, BoostPowerupMode, ShieldPowerupMode, SavemePowerupMode>
        _mainSlot;
    IPowerupMode* _powerupMode = nullptr; ///< What `_mainSlot` holds.
    std::optional<MagnetPowerupMode> _supermagnetMode;
};

} // namespace plinkett
