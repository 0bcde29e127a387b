/*
 * Shows a dimmed overlay with resume, sound, retry and menu buttons, and a banner on some pauses.
 * Except for sound, a button goes through leaveWith and changeScene: the banner goes, the row
 * slides out, the overlay is popped, and then the caller's callback runs.
 */
#include "run/PauseScene.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/buttons/SoundButton.h"
#include "frame/scenes/SceneManager.h"

namespace plinkett {

namespace {

constexpr double DIMMING = 0.5;
constexpr unsigned PAUSES_PER_AD = 5;
constexpr double AD_OFFSET_Y = -80;

struct AdCounter
{
    unsigned pausesLeftToAd = PAUSES_PER_AD;
};

} // namespace

PauseScene::PauseScene(Callback a_retryCallB, Callback a_resumeCallB, Callback a_menuCallB, Callback a_muteCallB)
    : BaseScene("PauseScene"),
      _retryCallB(std::move(a_retryCallB)),
      _resumeCallB(std::move(a_resumeCallB)),
      _menuCallB(std::move(a_menuCallB)),
      _muteCallB(std::move(a_muteCallB))
{}

void PauseScene::onAdd()
{
    addChild(makeDimmer(DIMMING));
    _row = add<ButtonRow>(*this);
    _row->addButton("buttonPlay", ButtonRow::place(0), leaveWith(_resumeCallB))->setName("Resume");
    addSoundButton(*_row, ButtonRow::place(1), _muteCallB);
    _row->addButton("buttonRetry", ButtonRow::place(2), leaveWith(_retryCallB, "Retry button options clicked"))
        ->setName("Retry");
    _row->addButton("buttonMenu", ButtonRow::place(3), leaveWith(_menuCallB, "Menu button pause clicked"))
        ->setName("Menu");
    _row->slideIn().delay(MenuTransition::SECONDS); // The run's own row leaves first.

    // Each pause makes a new overlay, so the count lives in AppScope. From 5 it falls to 0 at the
    // fifth pause, which shows the banner and refills it.
    if (unsigned& pausesLeft = AppScope::get<AdCounter>().pausesLeftToAd; --pausesLeft == 0) {
        pausesLeft = PAUSES_PER_AD;
        _houseAd = add<AdBanner>(Callback(), AD_OFFSET_Y);
    }
}

void PauseScene::onFrame()
{
    ButtonManager::update();
}

void PauseScene::onExit()
{
    ButtonManager::removeAllButtonsFrom(*this);
}

// The view is captured as it is, so a_event must point to text that outlives the button, such as a
// literal.
ButtonCallback PauseScene::leaveWith(const Callback& a_callB, std::string_view a_event)
{
    return onRelease([this, a_callB, a_event] {
        changeScene(a_callB);
        if (!a_event.empty()) {
            logEvent(a_event);
        }
        AdHelper::instance().forbidInterstitials();
    });
}

void PauseScene::changeScene(const Callback& a_callB)
{
    if (const auto ad = std::exchange(_houseAd, nullptr)) {
        ad->destroy();
        ad->removeFromParent();
    }
    // The slide mutes the buttons, so only the first choice counts.
    _row->slideOut([a_callB] {
        // Popping may release this overlay, so the lambda holds its own copy of the callback and
        // not the scene. The pop comes first, so the overlay is gone when the run is called back.
        SceneManager::instance().popScene();
        a_callB();
    });
}

} // namespace plinkett
