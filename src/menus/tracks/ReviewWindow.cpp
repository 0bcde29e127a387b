#include "menus/tracks/ReviewWindow.h"

#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double DELAY_SECONDS = 1;
constexpr Point CENTER = STAGE_CENTER - Point{0, 50};
constexpr Point YES_CENTER = CENTER + Point{0, 162};
constexpr Point BUTTON_STEP{172, 0};

} // namespace

ReviewWindow::ReviewWindow() : PromptWindow("ReviewWindow", SLIDE_SECONDS, DELAY_SECONDS)
{
    addChild(makeCenteredImage("reviewWindow", CENTER));
    addAnswer(makeCenteredImage("buttonReviewNo", YES_CENTER - BUTTON_STEP), [this] { _isNeverAnswer = true; });
    addAnswer(makeCenteredImage("buttonReviewYes", YES_CENTER), [this] {
        logEvent("WinScreen Ratebar Rate Now clicked");
        _isYesAnswer = true;
    });
    addAnswer(makeCenteredImage("buttonReviewLater", YES_CENTER + BUTTON_STEP), [] {});
    // Each answer listens at the place where it will stand, while the prompt waits a second below the stage and then
    // slides up to it: until it has arrived, a press there would take an answer that is not under the finger, and
    // neither Yes nor No can be taken back.
    ButtonManager::setSpaceDisabled(*this, true);
}

void ReviewWindow::onShown()
{
    ButtonManager::setSpaceDisabled(*this, false);
}

void ReviewWindow::onClosed()
{
    callOnce(onCloseCallB, _isYesAnswer, _isNeverAnswer);
}

} // namespace plinkett
