/*
 * Offers the share buttons over the results and follows a tweet from the press to its result. The
 * tweet moves through showBusy, showTweet and endTweet, driven by the callbacks handed to
 * ScoreTweet. On exit endTweet runs as well, because the TwitterBox it puts away is a shared
 * instance that outlives this scene. `_buttonShareTwitter` is filled on iOS alone and stays null
 * elsewhere.
 */
#include "menus/sharing/ShareScoreScene.h"

#include "frame/GameHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/LoadingWheel.h"
#include "frame/scenes/SceneManager.h"
#include "menus/sharing/ScorePost.h"
#include "menus/sharing/ScoreTweet.h"
#include "menus/sharing/TwitterBox.h"

namespace plinkett {

ShareScoreScene::ShareScoreScene(std::int32_t a_scoreTotal, BaseScene& a_trackCompleteScene, Callback a_exitCallB)
    : BaseScene("ShareScoreScene"),
      _scoreTotal(a_scoreTotal),
      _trackCompleteScene(a_trackCompleteScene),
      _exitCallB(std::move(a_exitCallB))
{}

void ShareScoreScene::onAdd()
{
    _row = add<ButtonRow>(*this);
    _row->addButton("buttonBack", ButtonRow::place(0), onRelease([this] { leave(); }));
    _row->addButton("buttonShareFacebook", ButtonRow::place(1, SHARE_BUTTON_Y),
                    onRelease([this] { ScorePost::share(_scoreTotal); }));
    if (GameHelper::platform == PlatformName::Ios) {
        _buttonShareTwitter =
            _row->addButton("buttonShareTwitter", ButtonRow::place(2, SHARE_BUTTON_Y), onRelease([this] { tweet(); }));
    }
    _row->slideIn();
}

void ShareScoreScene::onFrame()
{
    _trackCompleteScene.onFrame();
    ButtonManager::update();
}

void ShareScoreScene::onExit()
{
    // Without the button no tweet could be started here, and endTweet would dereference null. With
    // it, the cleanup runs whether or not a tweet was sent.
    if (_buttonShareTwitter) {
        endTweet();
    }
}

void ShareScoreScene::leave()
{
    _row->slideOut([this] {
        SceneManager::instance().popScene();
        _exitCallB();
    });
}

void ShareScoreScene::tweet()
{
    // The lambdas capture a raw `this` and the result can come after the player has left, so they
    // are tied to the scene's lifetime.
    ScoreTweet::share(_scoreTotal, {.onPosting = lifetime().guard([this] { showBusy(); }),
                                    .onSheetShown = lifetime().guard([this] { showTweet(); }),
                                    .onEnded = lifetime().guard([this] { endTweet(); })});
}

void ShareScoreScene::showBusy()
{
    // Keeps a second tweet from being started from the button until endTweet enables it again.
    ButtonManager::setButtonEnabled(*_buttonShareTwitter, false);
    LoadingWheel::startWheelAt(STAGE_CENTER);
}

void ShareScoreScene::showTweet()
{
    addChild(TwitterBox::instance())->showGame(_scoreTotal);
    LoadingWheel::stopWheel();
}

void ShareScoreScene::endTweet()
{
    // showTweet has already stopped the wheel if the sheet came up, but a tweet can end, or the
    // scene can exit, before that.
    LoadingWheel::stopWheel();
    TwitterBox::instance()->removeFromParent();
    TwitterBox::instance()->hide();
    ButtonManager::setButtonEnabled(*_buttonShareTwitter, true);
}

} // namespace plinkett
