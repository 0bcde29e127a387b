/*
 * Shows the buttons for the leaderboards and achievements on the same map and with the same hero
 * as the track selection. Both list buttons go through openServiceList, under the screen name
 * "online". Going back hands `_props` to a new TrackSelectionScene, so the hero carries over.
 */
#include "menus/tracks/OnlineScene.h"

#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/scenes/SceneManager.h"
#include "menus/tracks/ServiceList.h"
#include "menus/tracks/TrackSelectionScene.h"
#include "run/hero/Hero.h"

namespace plinkett {

namespace {

// Closer together than the standard places.
constexpr Point BACK_CENTER{123.8, ButtonRow::Y};
constexpr Point LEADERBOARDS_CENTER{361.2, ButtonRow::Y};
constexpr Point ACHIEVEMENTS_CENTER{598.7, ButtonRow::Y};

} // namespace

OnlineScene::OnlineScene(MenuProps a_props) : MenuScreen("OnlineScene"), _props(std::move(a_props)) {}

void OnlineScene::onAdd()
{
    furnish(sharedClock());
    _props.putMapOn(_layers);
    _props.putHeroOn(_layers, MenuProps::ONSTAGE_X);
    // The track selection clears this flag in its onExit, so it has to be raised again here.
    AdHelper::instance().isInGame = true;

    const auto addListButton = [this](std::string_view a_picture, Point a_center, ServiceList a_list) {
        // `a_list` is captured by value, as the press comes long after this lambda has returned.
        _row->addButton(makeCenteredImage(a_picture, a_center, Sheet::BUTTONS),
                        onRelease([a_list] { openServiceList(a_list, "online"); }));
    };
    _row->addButton("buttonBack", BACK_CENTER, onRelease([this] { onBack(); }));
    addListButton("buttonLeaderboardGoogle", LEADERBOARDS_CENTER, ServiceList::Leaderboards);
    addListButton("buttonAchievementsGoogle", ACHIEVEMENTS_CENTER, ServiceList::Achievements);
    _row->slideIn();
}

void OnlineScene::onBack()
{
    logEvent("Back button online clicked");
    hideButtons([this] {
        // The track selection would have him run in from the edge again.
        const double heroX = _props.hero->x();
        // The position is read before the swap and restored after it, since
        // TrackSelectionScene::addHero moves a hero it is handed to OFFSTAGE_X.
        SceneManager::instance().replaceScene(std::make_shared<TrackSelectionScene>(_props));
        _props.hero->setX(heroX);
    });
}

} // namespace plinkett
