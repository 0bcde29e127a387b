/*
 * Slides a question up from its constructor and down after an answer, and exits when it is below
 * the stage.
 */
#include "frame/windows/PromptWindow.h"

#include "frame/GameSettings.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

namespace {

constexpr double BELOW_STAGE = STAGE_HEIGHT + 50;

} // namespace

PromptWindow::PromptWindow(std::string a_className, double a_slideSeconds, double a_delaySeconds)
    : Window(std::move(a_className)), _slideSeconds(a_slideSeconds)
{
    DisplayObject::setY(BELOW_STAGE);
    slide(a_slideSeconds, Easing::EaseOut).y(0).delay(a_delaySeconds).onComplete([this] { onShown(); });
}

void PromptWindow::update()
{
    ButtonManager::update();
}

void PromptWindow::addAnswer(const std::shared_ptr<DisplayObject>& a_design, Callback a_onChosen)
{
    const auto choose = [this, onChosen = std::move(a_onChosen)] {
        // The choice runs while the buttons are still registered. They go before the slide down,
        // so no second answer can land during it.
        onChosen();
        ButtonManager::removeAllButtonsFrom(*this);
        // Reuses the entrance's tween, so an answer given on the way up cancels `onShown`.
        slide(_slideSeconds, Easing::EaseIn).y(BELOW_STAGE).onComplete([this] { exit(); });
    };
    addChild(a_design);
    ButtonManager::addButton(*a_design, a_design->bounds(), onRelease(choose), *this);
}

} // namespace plinkett
