/*
 * Shows one dimmer and one wheel, made at the first start and then taken on and off the stage.
 */
#include "frame/scenes/LoadingWheel.h"

#include "engine/core/AppScope.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

// 45 updates make a full turn, so the speed follows the rate of the calls.
constexpr double TURN_PER_UPDATE = radians(8);

struct Overlay
{
    std::shared_ptr<Image> wheelImg;
    std::shared_ptr<Quad> quad;
};

} // namespace

void LoadingWheel::startWheelAt(Point a_center)
{
    auto& overlay = AppScope::get<Overlay>();
    if (!overlay.wheelImg) {
        overlay = {makeCenteredImage("loadingCircle", a_center), makeDimmer()};
    }
    // A second start while the wheel shows adds nothing and only turns it upright again. The
    // dimmer goes on first, to lie beneath the wheel.
    if (overlay.wheelImg->parent() == nullptr) {
        GameHelper::stageRef->addChild(overlay.quad);
        GameHelper::stageRef->addChild(overlay.wheelImg);
    }
    overlay.wheelImg->setRotation(0);
}

void LoadingWheel::stopWheel()
{
    if (const auto& overlay = AppScope::get<Overlay>(); overlay.wheelImg) {
        overlay.quad->removeFromParent();
        overlay.wheelImg->removeFromParent();
    }
}

void LoadingWheel::update()
{
    if (const auto& wheel = AppScope::get<Overlay>().wheelImg) {
        wheel->setRotation(wheel->rotation() + TURN_PER_UPDATE);
    }
}

} // namespace plinkett
