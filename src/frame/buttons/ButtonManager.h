#pragma once

#include "frame/buttons/Button.h"

#include <vector>

namespace plinkett {

/// Finds the button under the touch when a screen or a window polls it. A callback may change any registration.
class ButtonManager
{
public:
    static constexpr double BUTTON_SCALE = 0.9;

    /// Listens to the stage's touches, after all who listen already.
    static void init();
    /// One poll. Of several in a frame, the first handles a release.
    static void update();

    static void addButton(DisplayObject& a_butt, const Rect& a_hitRect, ButtonCallback a_callB, DisplayObject& a_parent,
                          bool a_doScale = true);
    static void removeAllButtonsFrom(const DisplayObject& a_parent);
    static void setButtonEnabled(const DisplayObject& a_img, bool a_flag);
    /// Forgets every registration, the touch, the lock and every muted owner.
    static void clean();

    /// Puts an owner into `disabledSpaces`, or takes it out: its buttons are muted while it is there.
    static void setSpaceDisabled(DisplayObject& a_parent, bool a_isDisabled);
    /// While set, only this owner's buttons answer.
    static void setLockedSpace(DisplayObject* a_parent);

    /// The buttons that would answer a touch now, the topmost first.
    static std::vector<const Button*> liveButtons();
};

} // namespace plinkett
