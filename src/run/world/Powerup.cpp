/*
 * Builds a pickup from a table row chosen by its type, which gives the clip, the collision tag and
 * the box. The clip and the pop-up tween both run on the clock passed in.
 */
#include "run/world/Powerup.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

struct Kind
{
    std::string_view framePrefix;
    CollisionTag tag;
    Point box{29, 29};
};

/// By `Powerup::Type`.
constexpr std::array<Kind, 4> KINDS{{
    {"shieldPowerupItem_", CollisionTag::ShieldPowerup},
    {"boostPowerupItem_", CollisionTag::SpeedPowerup},
    {"savemePowerupItem_", CollisionTag::SavemeItem},
    {"magnetPowerupItem_", CollisionTag::SuperMagnetPowerup, {29, 400}},
}};

constexpr double SPAWN_SECONDS = 0.25;

} // namespace

Powerup::Powerup(Type a_type, Clock& a_clock) : _clock(a_clock)
{
    const Kind& kind = KINDS.at(static_cast<std::size_t>(a_type));
    // Cuts the trailing underscore: "shieldPowerupItem_" gives the name "shieldPowerupItem".
    setName(std::string(kind.framePrefix.substr(0, kind.framePrefix.size() - 1)));
    collision = {kind.box, this, kind.tag};
    const auto design = addChild(makeClip(kind.framePrefix, Sheet::HERO));
    // Hiding the clip and not the whole powerup leaves the magnet's collision box as it is.
    design->setVisible(a_type != Type::SUPER_MAGNET);
    _clock.add(*design);
}

void Powerup::spawn()
{
    // The tween starts from the current scale, so a reused powerup must be set back to 0 first.
    setScale(0);
    _spawnTween.reset(*this, SPAWN_SECONDS, Easing::EaseOutBack).scale(1).playOn(_clock);
}

} // namespace plinkett
