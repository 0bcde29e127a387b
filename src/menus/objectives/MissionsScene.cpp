/*
 * Puts a scrolling list of objectives and a panel of lifetime statistics on one menu screen.
 * `onAdd` hangs both under `_lists`, so that one transition can move them together, and sends the
 * stage's touches to the scroller. On each frame the scroller's position is handed on to the
 * objectives window. That window comes from the object pool and goes back there on exit, so it has
 * to be reset before each showing.
 */
#include "menus/objectives/MissionsScene.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "frame/ads/AdHelper.h"
#include "menus/MenuScene.h"
#include "menus/objectives/ListFrame.h"
#include "menus/objectives/MissionWindow.h"
#include "menus/objectives/StatsBar.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

constexpr Point OBJECTIVES_CENTER{310 * GameSettings::SCALE_OFFSET.x, 225};
constexpr Point STATISTICS_CENTER{775 * GameSettings::SCALE_OFFSET.x, 225};
constexpr double SCROLL_WINDOW_HEIGHT = 350;

constexpr Point FIRST_STATISTIC{-145, -153};
constexpr double STATISTIC_SPACING = 60.5;
constexpr std::uint32_t MINUTES_PER_HOUR = 60;

std::shared_ptr<Container> makeStatistics()
{
    // In the order of the labels in the picture.
    const std::array<std::uint64_t, 6> values{
        GameProgress::level,      GameProgress::scoreTotal,
        GameProgress::coinsTotal, GameProgress::minutesPlayedTotal / MINUTES_PER_HOUR,
        GameProgress::savemeUsed, std::uint64_t{GameProgress::headstartBasicUsed} + GameProgress::headstartSuperUsed,
    };

    auto panel = std::make_shared<Container>("statsHolder");
    panel->setPosition(STATISTICS_CENTER);
    const auto list = addListFrame(*panel, "barStatsList");
    Point corner = FIRST_STATISTIC;
    for (const std::uint64_t value : values) {
        list->add<StatsBar>(corner, value);
        // The six rows start at y -153, -92.5, -32 and so on, down to 149.5.
        corner.y += STATISTIC_SPACING;
    }
    return panel;
}

} // namespace

void MissionsScene::onAdd()
{
    AdHelper::instance().isInGame = true;
    AdHelper::instance().showAdAtBottom();
    furnish(_clock);

    _lists = add<Container>("holder2");
    addObjectives();
    _lists->addChild(makeStatistics());
    _row->addButton("buttonBack", ButtonRow::place(0), onRelease([this] { onBack(); }));

    _row->slideIn();
    _listsSlide.dropIn(*_lists);
    // The listener uses `_scroller`, which is empty until `addObjectives` has run. `onExit`
    // cancels it.
    _touches = GameHelper::stageRef->touched.listen([this](const Touch& a_touch) { _scroller->onTouch(a_touch); });
}

void MissionsScene::onFrame()
{
    _clock.advance(FRAME_SECONDS);
    MenuScreen::onFrame();
    // Touches reach only the scroller. The window itself moves here, once per frame, after the
    // scroller has worked out its new position.
    _scroller->update();
    _missionHolder->scrollTo(_scroller->y());
}

void MissionsScene::onExit()
{
    ObjectPool::newSingleObject<Container>(MISSION_WINDOW_KEY, _missionHolder);
    MenuScreen::onExit();
    _touches.cancel();
}

void MissionsScene::addObjectives()
{
    _missionHolder = std::static_pointer_cast<MissionWindow>(ObjectPool::getSingleObject(MISSION_WINDOW_KEY));
    if (!_missionHolder) {
        _missionHolder = std::make_shared<MissionWindow>();
    }
    _missionHolder->reset();
    _missionHolder->scrollTo(0);
    _lists->addChild(_missionHolder)->setPosition(OBJECTIVES_CENTER);
    // The bounds are moved to where the window sits in `_lists`. The second value is the part of
    // the list that does not fit: a height of 1000 leaves 650 to scroll, and a list shorter than
    // 350 gives a negative number.
    _scroller.emplace(_missionHolder->cachedFrameBounds().movedBy(OBJECTIVES_CENTER),
                      _missionHolder->listHeight() - SCROLL_WINDOW_HEIGHT);
}

void MissionsScene::onBack()
{
    AdHelper::instance().hideAd();
    changeScene(std::make_shared<MenuScene>());
    _listsSlide.liftOut(*_lists);
}

} // namespace plinkett
