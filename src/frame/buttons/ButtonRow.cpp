/*
 * Registers a row's buttons under the owner instead of the row, so muting for a slide also
 * silences buttons which the owner added elsewhere.
 */
#include "frame/buttons/ButtonRow.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

ButtonRow::ButtonRow(DisplayObject& a_owner) : ButtonRow(a_owner, sharedClock()) {}

ButtonRow::ButtonRow(DisplayObject& a_owner, Clock& a_clock)
    : Container("holder1"), _owner(a_owner), _transition(a_clock)
{}

std::shared_ptr<Image> ButtonRow::addButton(std::string_view a_picture, Point a_center, ButtonCallback a_callB)
{
    return addButton(makeCenteredImage(a_picture, a_center), std::move(a_callB));
}

Tween& ButtonRow::slideIn()
{
    ButtonManager::setSpaceDisabled(_owner, true);
    // Only arrival lifts the mute. A `slideOut` begun before then takes over the same tween and
    // drops this callback, so the owner stays muted.
    return _transition.showUp(*this, [this] { ButtonManager::setSpaceDisabled(_owner, false); });
}

void ButtonRow::slideOut(Callback a_doneCallB)
{
    ButtonManager::setSpaceDisabled(_owner, true);
    _transition.hideDown(*this, std::move(a_doneCallB));
}

void ButtonRow::registerButton(DisplayObject& a_design, ButtonCallback a_callB)
{
    ButtonManager::addButton(a_design, a_design.bounds(), std::move(a_callB), _owner);
}

} // namespace plinkett
