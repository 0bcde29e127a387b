/*
 * Pops a building up from scale 0 in two tweens, a rise that overshoots and a settling that brings
 * it to its rest scale. Both come from the shared pool and stand side by side in `_tweens`, where
 * the finished rise finds its settling. Each goes back to the pool when it completes or when all
 * growth is stopped.
 */
#include "run/course/BuildingGrowth.h"

#include "frame/ObjectPool.h"
#include "frame/sound/SoundManager.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr PoolKey<Tween> TWEEN_POOL{"tween"};
constexpr std::size_t POOLED_TWEENS = 22;

constexpr double DELAY_SECONDS = 0.5;
constexpr double RISE_SECONDS = 0.25;
constexpr double RISE_NARROWING = 0.75;
// In pixels, so it is divided by the picture's height: one 120 pixels high with a rest scale of 1
// rises to 1.05.
constexpr double RISE_OVERSHOOT = 6;
constexpr double SETTLE_SECONDS = 0.15;

} // namespace

BuildingGrowth::BuildingGrowth(Clock& a_sceneClock) : _clock(a_sceneClock)
{
    for (std::size_t i = 0; i < POOLED_TWEENS; ++i) {
        ObjectPool::newObject(TWEEN_POOL, std::make_shared<Tween>());
    }
    _tweens.reserve(POOLED_TWEENS);
}

void BuildingGrowth::spawnBlock(Block& a_block)
{
    Tween& rise = takeTween();
    Tween& settle = takeTween();
    a_block.setScale(0);
    rise.reset(a_block, RISE_SECONDS, Easing::EaseOut)
        .scaleX(a_block.restScale.x * RISE_NARROWING)
        .scaleY(a_block.restScale.y + RISE_OVERSHOOT / a_block.picture().size.y)
        .delay(DELAY_SECONDS)
        .onStart([] { SoundManager::playSound("buildingSpawn"); })
        .onComplete([this, &rise] { onTweenComplete(rise, true); })
        .playOn(_clock);
    settle.reset(a_block, SETTLE_SECONDS, Easing::EaseIn)
        .scaleX(a_block.restScale.x)
        .scaleY(a_block.restScale.y)
        .onComplete([this, &settle] { onTweenComplete(settle, false); });
}

void BuildingGrowth::stopAll()
{
    for (const auto& tween : _tweens) {
        tween->stop();
        ObjectPool::newObject(TWEEN_POOL, tween);
    }
    _tweens.clear();
}

Tween& BuildingGrowth::takeTween()
{
    const bool isPooled = ObjectPool::hasObjectOf(TWEEN_POOL);
    return *_tweens.emplace_back(isPooled ? ObjectPool::getObject(TWEEN_POOL) : std::make_shared<Tween>());
}

void BuildingGrowth::onTweenComplete(const Tween& a_tween, bool a_doStartNext)
{
    const auto done = std::ranges::find(_tweens, &a_tween, &std::shared_ptr<Tween>::get);
    ObjectPool::newObject(TWEEN_POOL, *done);
    // The erase gives the element behind the finished tween and keeps the order of the rest, so a
    // rise still has its own settling right behind it when several buildings grow at once.
    const auto next = _tweens.erase(done);
    if (a_doStartNext) {
        (*next)->playOn(_clock);
    }
}

} // namespace plinkett
