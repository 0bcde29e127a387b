#pragma once

#include "engine/animation/Tween.h"
#include "frame/buttons/Button.h"

namespace plinkett {

/// Brings a button of the offer row on and off the stage. Each move cancels the one before with its callback, so
/// that no late arrival can switch on a button that has been bought or withdrawn meanwhile.
class SlidingButton
{
public:
    /// `a_view` slides; `a_face` is the part of it that is registered, where it stands now. It starts out withdrawn.
    SlidingButton(DisplayObject& a_view, DisplayObject& a_face, DisplayObject& a_scene, Clock& a_sceneClock,
                  ButtonCallback a_callB);

    void setEnabled(bool a_isEnabled);
    /// Up from below the stage; it is switched on when it arrives.
    void easeOut(double a_y);
    /// Down off the stage, where it is withdrawn.
    void easeIn(Callback a_onGone = {});
    /// Off and hidden at once.
    void withdraw();

private:
    DisplayObject& _view;
    DisplayObject& _face;
    Clock& _clock;
    Tween _slide;
    Callback _onGone;
};

} // namespace plinkett
