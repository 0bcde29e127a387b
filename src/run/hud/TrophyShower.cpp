/*
 * Runs a trophy's whole appearance through one tween: grow, stay, shrink, hide. That tween follows
 * the clock given at construction, while the glow turns by a fixed step in each update().
 */
#include "run/hud/TrophyShower.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr Point CENTER{STAGE_CENTER.x, STAGE_CENTER.y - 220};
/// Drawn twice, to shine brighter.
constexpr int GLOW_LAYERS = 2;
constexpr double GLOW_SCALE = 1.6;
constexpr double GLOW_TURN = 0.05;
constexpr double SCALING_SECONDS = 1;
constexpr double STAY_SECONDS = 5;

} // namespace

TrophyShower::TrophyShower(Clock& a_clock)
    : _clock(a_clock),
      _glow(add<Container>()),
      _trophy(addChild(makeStates({"trophy_0001", "trophy_0002", "trophy_0003"})))
{
    for (int i = 0; i < GLOW_LAYERS; ++i) {
        _glow->addChild(makeCenteredImage("effectGlow"))->setScale(GLOW_SCALE);
    }
    // The container's origin goes to the center, so that scaling opens out from there.
    Container::setX(CENTER.x);
    Container::setY(CENTER.y);
    reset();
}

// Takes 7 seconds: 1 to grow, 5 to stay and 1 to shrink. A call meanwhile resets the tween, so the
// new trophy starts again from nothing.
void TrophyShower::show(unsigned a_trophy)
{
    _trophy->setCurrentFrame(a_trophy);
    setVisible(true);
    setScale(0);
    const auto shrink = [this] {
        _tween.reset(*this, SCALING_SECONDS, Easing::EaseIn)
            .scale(0)
            .delay(STAY_SECONDS)
            .onComplete([this] { reset(); })
            .playOn(_clock);
    };
    _tween.reset(*this, SCALING_SECONDS, Easing::EaseOutBack).scale(1).onComplete(shrink).playOn(_clock);
    SoundManager::playSound("achievementGot");
}

void TrophyShower::update()
{
    _glow->setRotation(_glow->rotation() + GLOW_TURN);
}

void TrophyShower::reset()
{
    _tween.stop();
    setVisible(false);
}

} // namespace plinkett
