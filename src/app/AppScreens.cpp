/*
 * Builds the scenes behind the Screens interface. The menu and track selection come back for the
 * caller to place, whereas the results scene is created inside the host and takes over the run's
 * results.
 */
#include "app/AppScreens.h"

#include "menus/MenuScene.h"
#include "menus/results/TrackCompleteScene.h"
#include "menus/tracks/TrackSelectionScene.h"

namespace plinkett {

std::shared_ptr<BaseScene> AppScreens::mainMenu()
{
    return std::make_shared<MenuScene>();
}

std::shared_ptr<BaseScene> AppScreens::trackSelection(bool a_doShowReviewWindow)
{
    auto scene = std::make_shared<TrackSelectionScene>();
    scene->doShowReviewWindow = a_doShowReviewWindow;
    return scene;
}

std::shared_ptr<BaseScene> AppScreens::results(Container& a_host, RunResults a_results)
{
    return a_host.add<TrackCompleteScene>(std::move(a_results));
}

} // namespace plinkett
