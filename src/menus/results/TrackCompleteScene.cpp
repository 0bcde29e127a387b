/*
 * Leads through the end of a run: banners for completed objectives, a window for a level-up
 * reached with them, and then the score bar, whose arrival starts the count-up. Each window's
 * `closed` signal starts the step after it. From there the buttons lead to the shop and back, to
 * sharing, or out through the run's retry and menu callbacks. `_row` and `_barTrackHolder` are
 * null until `showBars` has run, so whatever moves them must come after it.
 */
#include "menus/results/TrackCompleteScene.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/LoadingWheel.h"
#include "frame/scenes/SceneManager.h"
#include "frame/windows/WindowManager.h"
#include "menus/results/UpgradeOffer.h"
#include "menus/sharing/ScorePost.h"
#include "menus/sharing/ShareScoreScene.h"
#include "progress/windows/LevelUpWindow.h"
#include "progress/windows/MissionDoneWindow.h"
#include "run/BGManager.h"
#include "shop/ShopScene.h"

namespace plinkett {

namespace {

constexpr double BAR_Y = STAGE_CENTER.y - 110;
constexpr double BAR_START_CLEARANCE = 200;
constexpr double BAR_END_X = -200;
constexpr double BAR_SLIDE_SECONDS = 0.2;

} // namespace

TrackCompleteScene::TrackCompleteScene(RunResults a_results)
    : BaseScene("TrackCompleteScene"), _results(std::move(a_results))
{
    logResults();
    addChild(makeDimmer());
    if (_results.missionsDone.empty()) {
        showBars();
    } else {
        showObjectives();
    }
}

void TrackCompleteScene::onFrame()
{
    // Empty until the bar has finished sliding in, so no tick of the count-up is spent while it is
    // still on its way.
    if (_reveal) {
        _reveal->tick();
    }
    if (_isUncoveringFromShop && !SceneManager::instance().isFading()) {
        _isUncoveringFromShop = false;
        ButtonManager::setSpaceDisabled(*this, false);
    }
    ButtonManager::update();
    LoadingWheel::update();
}

void TrackCompleteScene::onExit()
{
    ButtonManager::removeAllButtonsFrom(*this);
}

void TrackCompleteScene::logResults() const
{
    if (_results.trackCategory == TrackCategory::MAIN) {
        logEvent("Main Track WinScreen", {{"score", _results.score}, {"stars", _results.coins}});
    } else {
        logEvent("Mission WinScreen",
                 {{"missionNum", _results.track}, {"stars", _results.coins}, {"trophies", _results.trophiesCount}});
    }
}

void TrackCompleteScene::showObjectives()
{
    // `front` needs at least one title, which the constructor has checked. The first title makes
    // the window and the others are added to it as further banners.
    const auto banner = std::make_shared<MissionDoneWindow>(_results.missionsDone.front());
    banner->isDimmed = false;
    for (const std::string& title : std::span(_results.missionsDone).subspan(1)) {
        banner->addBanner(title);
    }
    showWindow(banner, _results.isLevelUp ? &TrackCompleteScene::showLevelUp : &TrackCompleteScene::showBars);
}

void TrackCompleteScene::showLevelUp()
{
    const auto window = std::make_shared<LevelUpWindow>();
    window->isDimmed = false;
    showWindow(window, &TrackCompleteScene::showBars);
}

void TrackCompleteScene::showBars()
{
    initButtons();
    _barTrackHolder = add<ScoreBar>(_results.trackCategory);
    // The bar's origin is at its centre, so a full width and 200 more beyond the stage's right
    // edge keep all of it out of sight at the start.
    _barTrackHolder->setPosition({STAGE_WIDTH + _barTrackHolder->width() + BAR_START_CLEARANCE, BAR_Y});
    // The reveal is made only on arrival. It keeps references to the bar and to `_results`, which
    // this scene holds for as long as it lives.
    _barSlide.reset(*_barTrackHolder, BAR_SLIDE_SECONDS, Easing::EaseOut)
        .x(STAGE_CENTER.x)
        .onComplete([this] { _reveal.emplace(*_barTrackHolder, _results); })
        .playOn(sharedClock());
}

void TrackCompleteScene::showWindow(std::shared_ptr<IWindow> a_window, Step a_next)
{
    const std::shared_ptr<IWindow> shown = WindowManager::instance().addWindow(std::move(a_window));
    // Listens to the window that `addWindow` returns, which need not be the one passed in.
    _windowClosed = shown->closed.listen([this, a_next] { (this->*a_next)(); });
}

void TrackCompleteScene::initButtons()
{
    _row = add<ButtonRow>(*this);
    _row->addButton("buttonShop", ButtonRow::place(0), onRelease([this] { onShopButtonClicked(); }));
    // Missions have no score to share. Place 1 then stays empty, while retry and menu keep places
    // 2 and 3.
    if (_results.trackCategory == TrackCategory::MAIN) {
        if (GameHelper::platform == PlatformName::Android) {
            _row->addButton("buttonShareFacebook", ButtonRow::place(1, ShareScoreScene::SHARE_BUTTON_Y),
                            onRelease([this] { ScorePost::share(_results.score); }));
        } else {
            _row->addButton("buttonShareScore", ButtonRow::place(1), onRelease([this] { onShareButtonClicked(); }));
        }
    }
    _row->addButton("buttonRetry", ButtonRow::place(2), onRelease([this] {
                        onLeaveButtonClicked("Retry button trackcomplete clicked", _results.retryCallB);
                    }));
    _row->addButton("buttonMenu", ButtonRow::place(3), onRelease([this] {
                        onLeaveButtonClicked("Menu button trackcomplete clicked", _results.menuCallB);
                    }));
    _row->slideIn();
}

void TrackCompleteScene::onShopButtonClicked()
{
    logEvent("WinScreen shop button clicked");
    goToShop();
}

void TrackCompleteScene::onShareButtonClicked()
{
    logEvent("WinScreen share button clicked");
    // The share screen is pushed only when the row has slid out. It is given a callback that
    // slides the row in again.
    _row->slideOut([this] {
        const auto screen = std::make_shared<ShareScoreScene>(_results.score, *this, [this] { _row->slideIn(); });
        SceneManager::instance().pushScene(screen, false);
    });
}

void TrackCompleteScene::onLeaveButtonClicked(std::string_view a_event, const Callback& a_callB)
{
    // Either callback may run long after this call, so both are guarded and the second holds its
    // own copy of `a_callB`. When no offer is made, `changeScene` runs inside this call, before
    // the event below is logged.
    UpgradeOffer::makeIfDue(lifetime().guard([this] { goToShop(); }),
                            lifetime().guard([this, a_callB] { changeScene(a_callB); }));
    logEvent(a_event);
}

void TrackCompleteScene::goToShop()
{
    // Muted before the fade starts, so that no second press can ask for the shop again while the
    // screen darkens.
    ButtonManager::setSpaceDisabled(*this, true);
    SceneManager::instance().fadeScreen(lifetime().guard([this] {
        const auto shop = std::make_shared<ShopScene>();
        // Both fields are filled in before the shop is pushed. The way back is guarded as well, in
        // case this scene has gone by then.
        shop->doReturnToGame = true;
        shop->returnGameCallB = lifetime().guard([this] { resumeFromShop(); });
        SceneManager::instance().pushScene(shop);
        shop->showupBasic();
    }));
}

void TrackCompleteScene::resumeFromShop()
{
    // The shop hands the results back at full black, and the screen then clears over them. Their buttons stay muted,
    // as they have been since the shop was asked for, until the fade has gone, so that no press made while the screen
    // is still dark reaches a button that the player cannot see yet.
    _isUncoveringFromShop = true;
    BGManager::instance().reset(_results.layers);
}

void TrackCompleteScene::changeScene(const Callback& a_callB)
{
    // Takes the buttons out of use first, so that a press during the slide cannot leave a second
    // time.
    onExit();
    // Only when the row has gone does the scene leave the stage, and the run's callback comes
    // last. The copy of `a_callB` is needed because the caller's reference may have ended by then.
    _row->slideOut([this, a_callB] {
        GameHelper::stageRef->retire(*this);
        a_callB();
    });
    // Reuses the tween that brought the bar in, now to carry it out past the left edge.
    _barSlide.reset(*_barTrackHolder, BAR_SLIDE_SECONDS, Easing::EaseIn).x(BAR_END_X).playOn(sharedClock());
}

} // namespace plinkett
