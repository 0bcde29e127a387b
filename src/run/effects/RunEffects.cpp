/*
 * Shows three kinds of effect from objects made in advance. Rings move between a pool and
 * `_effects`, which is kept in the order of spawning, while the burst and the punch are single
 * objects that restart when shown again. `update` has to run for finished rings to return to the
 * pool.
 */
#include "run/effects/RunEffects.h"

#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr PoolKey<EffectRing> RING_POOL{"effectRing"};

constexpr double PUNCH_START_SCALE = 0.6;
constexpr double PUNCH_END_SCALE = 1.2;
constexpr double PUNCH_SECONDS = 0.15;

} // namespace

RunEffects::RunEffects(Container& a_worldLayer, Container& a_hero, unsigned a_ringCount)
    : _worldLayer(a_worldLayer),
      _hero(a_hero),
      _effectPowerupEnd(std::make_shared<EffectPowerupEnd>()),
      _effectPunch(makeCenteredImage("effectPunch", {}, Sheet::HERO))
{
    for (unsigned i = 0; i < a_ringCount; ++i) {
        ObjectPool::newObject(RING_POOL, std::make_shared<EffectRing>());
    }
    _effects.reserve(a_ringCount);
}

void RunEffects::spawnEffectRing(Point a_position, EffectColor a_color, double a_scale)
{
    // A ring taken from the screen may still be playing; its `reset` ends that clip first.
    const auto ring = ObjectPool::hasObjectOf(RING_POOL) ? ObjectPool::getObject(RING_POOL) : takeOldestRing();
    ring->reset(a_color, a_scale);
    ring->setPosition(a_position);
    _effects.push_back(_worldLayer.addChild(ring));
}

void RunEffects::showBurst(EffectColor a_color)
{
    _effectPowerupEnd->reset(a_color, 1);
    _hero.addChildAt(_effectPowerupEnd, 0);
}

void RunEffects::showPunch()
{
    _worldLayer.addChild(_effectPunch);
    _effectPunch->setPosition(_hero.position());
    // The start values are set each time, because a finished tween leaves the image at scale 1.2
    // and alpha 0.
    _effectPunch->setScale(PUNCH_START_SCALE);
    _effectPunch->setAlpha(1);
    _punchTween.reset(*_effectPunch, PUNCH_SECONDS)
        .scale(PUNCH_END_SCALE)
        .alpha(0)
        .onComplete([this] { _effectPunch->removeFromParent(); })
        .playOn(tweenFacility());
}

void RunEffects::update()
{
    // At most one ring goes back per call, and only from the front. A later ring that is already
    // done waits its turn, unseen, since its clip was hidden when it ended.
    if (!_effects.empty() && !_effects.front()->isAlive()) {
        ObjectPool::newObject(RING_POOL, takeOldestRing());
    }
    if (!_effectPowerupEnd->isAlive()) {
        _effectPowerupEnd->removeFromParent();
    }
}

void RunEffects::clearRings()
{
    // Rings still playing go back as well.
    while (!_effects.empty()) {
        ObjectPool::newObject(RING_POOL, takeOldestRing());
    }
}

// Needs at least one ring on show. The local pointer keeps the ring alive once it has left the
// list and its parent.
std::shared_ptr<EffectRing> RunEffects::takeOldestRing()
{
    std::shared_ptr<EffectRing> ring = _effects.front();
    _effects.erase(_effects.begin());
    ring->removeFromParent();
    return ring;
}

} // namespace plinkett
