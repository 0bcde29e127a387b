/*
 * Slides a button between its place and below the stage, and ties its switch to the move: on when
 * easeOut() arrives, off when it is withdrawn. One tween serves both directions, so a new move
 * replaces the running one.
 */
#include "run/offers/SlidingButton.h"

#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/MenuTransition.h"

namespace plinkett {

SlidingButton::SlidingButton(DisplayObject& a_view, DisplayObject& a_face, DisplayObject& a_scene, Clock& a_sceneClock,
                             ButtonCallback a_callB)
    : _view(a_view), _face(a_face), _clock(a_sceneClock)
{
    ButtonManager::addButton(_face, _face.bounds(), std::move(a_callB), a_scene);
    withdraw();
}

void SlidingButton::setEnabled(bool a_isEnabled)
{
    ButtonManager::setButtonEnabled(_face, a_isEnabled);
}

void SlidingButton::easeOut(double a_y)
{
    _view.setVisible(true);
    _view.setY(MenuTransition::BELOW_STAGE);
    _slide.reset(_view, MenuTransition::SECONDS, Easing::EaseOut)
        .y(a_y)
        .onComplete([this] { setEnabled(true); })
        .playOn(_clock);
}

void SlidingButton::easeIn(Callback a_onGone)
{
    _onGone = std::move(a_onGone);
    const auto onGone = [this] {
        // Withdrawn first, so that the callback finds the button off and may bring it out again.
        withdraw();
        callOnce(_onGone);
    };
    // The way down is measured from where it stands, so a button caught halfway up still clears
    // the stage.
    _slide.reset(_view, MenuTransition::SECONDS, Easing::EaseIn)
        .y(_view.y() + MenuTransition::BELOW_STAGE)
        .onComplete(onGone)
        .playOn(_clock);
}

void SlidingButton::withdraw()
{
    _slide.stop();
    setEnabled(false);
    _view.setVisible(false);
}

} // namespace plinkett
