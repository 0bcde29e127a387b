/*
 * Lets code that knows only the Screens interface open the game's own menu, track selection and
 * results scenes.
 */
#pragma once

#include "frame/scenes/Screens.h"

namespace plinkett {

class AppScreens : public Screens
{
public:
    std::shared_ptr<BaseScene> mainMenu() override;
    std::shared_ptr<BaseScene> trackSelection(bool a_doShowReviewWindow) override;
    std::shared_ptr<BaseScene> results(Container& a_host, RunResults a_results) override;
};

} // namespace plinkett
