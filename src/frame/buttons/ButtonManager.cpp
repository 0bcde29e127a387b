/*
 * Polls the current touch in `update` and passes it to the newest live button under the finger.
 * `init` must run first, as its listener supplies the touch. The shared registry holds the
 * registrations, the pressed button and the owners that are locked or disabled; `isLive` applies
 * these limits when a touch is handled, so changing them needs no new registration.
 */
#include "frame/buttons/ButtonManager.h"

#include "engine/core/AppScope.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/sound/SoundManager.h"

#include <algorithm>

namespace plinkett {

namespace {

struct Registry
{
    std::vector<std::shared_ptr<Button>> buttonsList;
    std::vector<DisplayRef> disabledSpaces;
    DisplayRef lockedSpace;
    // Reread at each poll for its present phase, so the object behind it must outlive the signal
    // that delivered it.
    const Touch* currTouch = nullptr;
    std::shared_ptr<Button> currTouchObj;
    Subscription touches;
};

Registry& registry()
{
    return AppScope::get<Registry>();
}

bool isLive(const Button& a_button)
{
    const DisplayObject* design = a_button.design.get();
    const DisplayObject* owner = a_button.parent.get();
    // A lock on an owner that has gone reads as null and so lifts by itself. Owners are compared
    // directly: a container inside the locked one counts as another owner.
    const DisplayObject* lock = registry().lockedSpace.get();
    return a_button.isEnabled && design != nullptr && design->isTouchable() && owner != nullptr &&
           (lock == nullptr || lock == owner) &&
           std::ranges::count(registry().disabledSpaces, owner, &DisplayRef::get) == 0;
}

template <class Predicate>
std::shared_ptr<Button> findNewest(Predicate a_matches)
{
    const auto& buttons = registry().buttonsList;
    const auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& a_each) { return a_matches(*a_each); });
    return found != buttons.rend() ? *found : nullptr;
}

void scaleDesign(const Button* a_button, double a_scale)
{
    if (a_button != nullptr && a_button->doScale && a_button->design.get() != nullptr) {
        a_button->design.get()->setScale(a_scale);
    }
}

/// Gives the button that was pressed before.
std::shared_ptr<Button> press(std::shared_ptr<Button> a_button)
{
    // The old button goes back to scale 1 before the new one is scaled. For a finger resting on
    // one button both are the same, and the other order would leave it at 1.
    scaleDesign(registry().currTouchObj.get(), 1);
    scaleDesign(a_button.get(), ButtonManager::BUTTON_SCALE);
    return std::exchange(registry().currTouchObj, std::move(a_button));
}

} // namespace

void ButtonManager::init()
{
    registry().touches = GameHelper::stageRef->touched.listen([](const Touch& a_touch) {
        if (a_touch.phase == TouchPhase::Began) {
            registry().currTouch = &a_touch;
        }
    });
}

void ButtonManager::update()
{
    if (registry().currTouch == nullptr) {
        return;
    }
    const Touch touch = *registry().currTouch;
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        // Liveness is part of the search, so a disabled button on top lets the touch through to a
        // live one below.
        const auto button =
            findNewest([&](const Button& a_each) { return a_each.hitArea.contains(touch.position) && isLive(a_each); });
        // Sliding off a button forgets it, so a release on empty ground runs no callback; sliding
        // onto another presses that one.
        press(button);
        if (button) {
            // The local pointer keeps the button alive if its callback removes it.
            button->hitCallB(touch, *button->design.get());
        }
    } else if (!touch.isDown()) {
        // Forgotten before the callback, which may poll again.
        registry().currTouch = nullptr;
        const auto button = press(nullptr);
        // A button that was removed or silenced under a held finger only gets its size back.
        if (button && touch.phase == TouchPhase::Ended && isLive(*button)) {
            button->hitCallB(touch, *button->design.get());
            // Played after the callback, so a callback that stops all sounds does not cut it off.
            SoundManager::playSound("button");
        }
    }
}

void ButtonManager::addButton(DisplayObject& a_butt, const Rect& a_hitRect, ButtonCallback a_callB,
                              DisplayObject& a_parent, bool a_doScale)
{
    auto& buttons = registry().buttonsList;
    // Registrations whose design or owner has gone are swept out here, so the list does not keep
    // growing.
    std::erase_if(buttons, [](const auto& a_each) { return !a_each->design.get() || !a_each->parent.get(); });
    buttons.push_back(std::make_shared<Button>(
        Button{DisplayRef(a_butt), a_hitRect, std::move(a_callB), DisplayRef(a_parent), a_doScale}));
}

void ButtonManager::removeAllButtonsFrom(const DisplayObject& a_parent)
{
    const auto isOwned = [&a_parent](const auto& a_button) { return a_button && a_button->parent.get() == &a_parent; };
    if (isOwned(registry().currTouchObj)) {
        // A held button survives the removal in `currTouchObj`; disabling it keeps the release
        // from running its callback.
        registry().currTouchObj->isEnabled = false;
    }
    std::erase_if(registry().buttonsList, isOwned);
}

void ButtonManager::setButtonEnabled(const DisplayObject& a_img, bool a_flag)
{
    if (const auto button = findNewest([&a_img](const Button& a_each) { return a_each.design.get() == &a_img; })) {
        button->isEnabled = a_flag;
    }
}

void ButtonManager::clean()
{
    // Gives a held button its size back before the reset forgets it.
    press(nullptr);
    // Carries the touch subscription over, so `init` need not run again.
    registry() = {.touches = std::move(registry().touches)};
}

void ButtonManager::setSpaceDisabled(DisplayObject& a_parent, bool a_isDisabled)
{
    auto& spaces = registry().disabledSpaces;
    // Dropping an old entry first means that a space disabled twice is enabled by one call.
    std::erase_if(spaces, [&a_parent](const DisplayRef& a_each) { return !a_each.get() || a_each.get() == &a_parent; });
    if (a_isDisabled) {
        spaces.emplace_back(a_parent);
    }
}

void ButtonManager::setLockedSpace(DisplayObject* a_parent)
{
    registry().lockedSpace = a_parent != nullptr ? DisplayRef(*a_parent) : DisplayRef();
}

std::vector<const Button*> ButtonManager::liveButtons()
{
    std::vector<const Button*> live;
    for (const auto& button : registry().buttonsList) {
        if (isLive(*button)) {
            // Inserted in front, so the order is newest first, as in `findNewest`.
            live.insert(live.begin(), button.get());
        }
    }
    return live;
}

} // namespace plinkett
