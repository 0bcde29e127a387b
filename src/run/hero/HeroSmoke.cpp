/*
 * Takes puffs from the shared pools, places them at the feet and returns each once its timer is
 * zero. `update` has to be called every frame, in the air too, or puffs stop ageing and never go
 * back.
 */
#include "run/hero/HeroSmoke.h"

namespace plinkett {

struct HeroSmoke::Puff
{
    PoolKey<Effect> pool;
    double scale;
    unsigned frames;
    Point offset;
};

namespace {

constexpr std::size_t PUFFS_PER_POOL = 10;
constexpr unsigned RUN_SMOKE_PERIOD = 9;

} // namespace

HeroSmoke::HeroSmoke(Clock& a_clock)
{
    // The running pool stands for both here. The puffs keep a reference to this clock, so it has
    // to outlive them even when other runners use them.
    if (!ObjectPool::hasObjectOf(Effect::SMOKE_RUN)) {
        for (const PoolKey<Effect> pool : {Effect::SMOKE_RUN, Effect::SMOKE_LAND}) {
            for (std::size_t i = 0; i < PUFFS_PER_POOL; ++i) {
                ObjectPool::newObject(pool, std::make_shared<Effect>(pool, a_clock));
            }
        }
    }
    _effects.reserve(2 * PUFFS_PER_POOL);
}

void HeroSmoke::run(Point a_feet)
{
    // Starts at 1, so the first ground frame makes a puff, then every ninth. A jump only halts the
    // count.
    if (--_timerRunSmoke == 0) {
        _timerRunSmoke = RUN_SMOKE_PERIOD;
        spawn({.pool = Effect::SMOKE_RUN, .scale = 0.7, .frames = 21, .offset = {-10, 5}}, a_feet);
    }
}

void HeroSmoke::land(Point a_feet)
{
    spawn({.pool = Effect::SMOKE_LAND, .scale = 0.9, .frames = 20, .offset = {-10, 15}}, a_feet);
}

void HeroSmoke::update()
{
    for (const auto& effect : _effects) {
        effect->update();
    }
    removeFinished();
}

void HeroSmoke::setPlaying(bool a_isPlaying)
{
    for (const auto& effect : _effects) {
        a_isPlaying ? effect->design().play() : effect->design().pause();
    }
}

void HeroSmoke::clear()
{
    for (const auto& effect : _effects) {
        effect->timer = 0;
    }
    removeFinished();
}

void HeroSmoke::spawn(const Puff& a_puff, Point a_feet)
{
    const std::shared_ptr<Container> layer = _layer.lock();
    // Smoke is mere decoration: without a living layer or a free puff, it is left out.
    if (!layer || !ObjectPool::hasObjectOf(a_puff.pool)) {
        return;
    }
    const std::shared_ptr<Effect> effect = ObjectPool::getObject(a_puff.pool);
    effect->reset();
    // Must follow `reset`, which sets the scale back to 1.
    effect->setScale(a_puff.scale);
    effect->timer = a_puff.frames;
    effect->setPosition(a_feet + a_puff.offset - Point{0, effect->height() / 2});
    _effects.push_back(layer->addChild(effect));
}

void HeroSmoke::removeFinished()
{
    // The predicate also does the returning: it detaches a finished puff and gives it back to the
    // pool named by its type, just before the list drops it.
    std::erase_if(_effects, [](const std::shared_ptr<Effect>& a_effect) {
        if (a_effect->timer > 0) {
            return false;
        }
        a_effect->removeFromParent();
        ObjectPool::newObject(a_effect->type, a_effect);
        return true;
    });
}

} // namespace plinkett
