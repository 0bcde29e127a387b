/*
 * Declares a menu screen that runs its list slide on a clock of its own and holds the objectives
 * window, its scroller and the touch subscription.
 */
#pragma once

#include "engine/animation/Clock.h"
#include "engine/core/Subscription.h"
#include "menus/common/MenuScreen.h"
#include "menus/objectives/DragScroller.h"

#include <optional>

namespace plinkett {

class MissionWindow;

/// The list of objectives, and the lifetime statistics beside it.
class MissionsScene : public MenuScreen
{
public:
    MissionsScene() : MenuScreen("MissionsScene") {}

    void onAdd() override;
    void onFrame() override;
    void onExit() override;

private:
    void addObjectives();
    void onBack();

    Clock _clock;
    // Built from `_clock`, so it must stay declared after it: members are initialised in order of
    // declaration.
    MenuTransition _listsSlide{_clock};
    std::shared_ptr<Container> _lists;
    std::shared_ptr<MissionWindow> _missionHolder;
    std::optional<DragScroller> _scroller;
    Subscription _touches;
};

} // namespace plinkett
