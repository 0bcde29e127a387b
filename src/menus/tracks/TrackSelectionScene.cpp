/*
 * Lets the player choose a track and start a run, and leads to the main menu and the service
 * lists. onAdd first settles the category, the track count and the index, which the later steps
 * read. Changes of track go through selectTrack, which keeps GameProgress, the bar and the Play
 * button in step. `_props` carries the hero from screen to screen. The rating runs in two stages:
 * a Yes marks a prize as pending, and a later activation of the app pays it.
 */
#include "menus/tracks/TrackSelectionScene.h"

#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/windows/WindowManager.h"
#include "menus/MenuScene.h"
#include "menus/tracks/OnlineScene.h"
#include "menus/tracks/ReviewWindow.h"
#include "menus/tracks/ServiceList.h"
#include "menus/tracks/TrackBar.h"
#include "platform/BuildSettings.h"
#include "progress/FreeStars.h"
#include "progress/GameProgress.h"
#include "progress/windows/ShowRewardWindow.h"
#include "run/GameScene.h"
#include "run/hero/Hero.h"

#include <limits>

namespace plinkett {

namespace {

constexpr Point MAIN_BAR_CENTER{STAGE_CENTER.x, ButtonRow::Y};
constexpr Point PREV_CENTER{345, ButtonRow::Y};
constexpr Point MISSION_BAR_CENTER{686, ButtonRow::Y};
constexpr Point NEXT_CENTER{1027, ButtonRow::Y};

// Counted down by one on each counted return: after Later, 14 returns pass without the prompt and
// the fifteenth, which reaches 0, shows it.
constexpr std::int32_t RETURNS_AFTER_LATER = 15;

void logRatingEvent(std::string_view a_name)
{
    logEvent(a_name, {{"minutesPlayed", GameProgress::minutesPlayedTotal}, {"coins", GameProgress::stars}});
}

void logPlayEvent(TrackCategory a_category, unsigned a_trackIndex)
{
    AnalyticsParameters parameters{
        {"stars", GameProgress::stars}, {"liferings", GameProgress::savemeGems}, {"level", GameProgress::level}};
    if (a_category == TrackCategory::MISSION) {
        // Just the mission event names its track, and it does so as the first parameter.
        parameters.emplace(parameters.begin(), "missionNum", a_trackIndex);
        logEvent("TrackSelection Play Mission clicked", parameters);
    } else {
        logEvent("TrackSelection Play Track clicked", parameters);
    }
}

} // namespace

TrackSelectionScene::TrackSelectionScene(MenuProps a_props)
    : MenuScreen("TrackSelectionScene"), _props(std::move(a_props))
{}

void TrackSelectionScene::onAdd()
{
    AdHelper& ads = AdHelper::instance();
    ads.isInGame = true;
    ads.initAd();
    ads.showAdAtTop();
    ads.setCanShowChartboost(true);

    // These three values must be set before addButtons and showTrack, which pick the layout and
    // the track from them. With 10 tracks in the category, a stored index of 12 gives track 1 on
    // this screen.
    _currTrackCategory = GameProgress::currentTrackCategory;
    _maxTracks =
        _currTrackCategory == TrackCategory::MAIN ? GameSettings::tracksMainNum : GameSettings::tracksMissionNum;
    // The stored choice is left alone, so that it is still there when the player returns to the missions.
    _currTrackIndex = GameProgress::currentTrackIndex <= _maxTracks ? GameProgress::currentTrackIndex : 1;

    furnish(sharedClock());
    _props.putMapOn(_layers);
    keepMusicPlaying();
    _props.ensureLogo();
    addHero();
    addButtons();
    showTrack();
    if (doShowReviewWindow && !GameProgress::hasRated && !GameProgress::hasDisabledRating) {
        countReturnTowardsRating();
    }
    _row->slideIn();
    // The callback holds a raw `this`, so the subscription is kept in `_activations` and cancelled
    // in onExit.
    _activations = GameHelper::onActivate([this] { onAppActivated(); });
}

void TrackSelectionScene::onFrame()
{
    if (_isRunningIn) {
        heroRunState();
    }
    MenuScreen::onFrame();
}

void TrackSelectionScene::onExit()
{
    AdHelper::instance().isInGame = false;
    MenuScreen::onExit();
    _props.hero->reset();
    _activations.cancel();
}

void TrackSelectionScene::addHero()
{
    // Must be read before putHeroOn, after which there is a hero in either case. One handed over
    // by another screen runs in from OFFSTAGE_X; a new one stands at ONSTAGE_X from the start.
    _isRunningIn = _props.hero != nullptr;
    _props.putHeroOn(_layers, MenuProps::ONSTAGE_X);
    Hero& hero = *_props.hero;
    if (_isRunningIn) {
        // Undoes the mirroring that onBack gives him for the run off the main menu.
        hero.setScaleX(1);
        hero.setX(MenuProps::OFFSTAGE_X);
    }
    hero.resume();
    hero.playAnimation(Hero::Look::Run);
}

void TrackSelectionScene::addButtons()
{
    const bool isMain = _currTrackCategory == TrackCategory::MAIN;
    _row->addButton("buttonBack", ButtonRow::place(0), onRelease([this] { onBack(); }));
    _barTrack = std::make_shared<TrackBar>(_currTrackCategory);
    _barTrack->setPosition(isMain ? MAIN_BAR_CENTER : MISSION_BAR_CENTER);
    _row->addButton(_barTrack, onRelease([this] { onPlay(); }));
    // The main category has no arrows: it gets the leaderboard button, if the platform has one,
    // and returns before they are added.
    if (isMain) {
        addLeaderboardButton();
        return;
    }

    const auto onPrev = [this] {
        logEvent("Prev button trackselection clicked");
        // The ends are joined: with 10 tracks, Prev on track 1 goes to 10, and Next on track 10
        // goes to 1. Testing before subtracting also keeps the unsigned index from reaching 0.
        selectTrack(_currTrackIndex > 1 ? _currTrackIndex - 1 : _maxTracks);
    };
    const auto onNext = [this] {
        logEvent("Next button trackselection clicked");
        selectTrack(_currTrackIndex < _maxTracks ? _currTrackIndex + 1 : 1);
    };
    _row->addButton("buttonPrev", PREV_CENTER, onRelease(onPrev));
    _row->addButton("buttonNext", NEXT_CENTER, onRelease(onNext));
}

void TrackSelectionScene::addLeaderboardButton()
{
    constexpr Point CENTER = ButtonRow::place(3);
    if (GameHelper::platform == PlatformName::Ios) {
        _row->addButton("buttonLeaderboard", CENTER,
                        onRelease([] { openServiceList(ServiceList::Leaderboards, "trackMenu"); }));
    } else if (GameHelper::platform == PlatformName::Android) {
        _row->addButton(makeCenteredImage("buttonGooglePlayServiceEntry", CENTER, Sheet::BUTTONS),
                        onRelease([this] { openOnlineScene(); }));
    }
}

void TrackSelectionScene::openOnlineScene()
{
    // The row is only muted here; leaving the screen removes its buttons.
    _row->slideOut([this] { SceneManager::instance().replaceScene(std::make_shared<OnlineScene>(_props)); });
}

void TrackSelectionScene::showTrack()
{
    _barTrack->showTrack(_currTrackIndex);
    // Follows the bar's own showTrack, which updates the lock. A locked track can be looked at,
    // but its Play button takes no press.
    ButtonManager::setButtonEnabled(*_barTrack, !_barTrack->isLocked());
}

void TrackSelectionScene::heroRunState()
{
    _props.stepHero();
    if (_props.hero->x() >= MenuProps::ONSTAGE_X) {
        // A step can carry him past the mark, so he is put exactly on it before the running stops.
        _props.hero->setX(MenuProps::ONSTAGE_X);
        _isRunningIn = false;
    }
}

void TrackSelectionScene::selectTrack(unsigned a_trackIndex)
{
    // Unlike the fallback in onAdd, this is the player's own choice, so it replaces the stored
    // index.
    GameProgress::currentTrackIndex = _currTrackIndex = a_trackIndex;
    showTrack();
    _barTrack->bump();
}

void TrackSelectionScene::onPlay()
{
    logPlayEvent(_currTrackCategory, _currTrackIndex);
    hideButtons([this] {
        SceneManager::instance().replaceScene(std::make_shared<GameScene>(_currTrackIndex, _currTrackCategory));
    });
    // Outside the callback, so the banner does not wait for the buttons to be hidden.
    AdHelper::instance().removeAd();
    AdHelper::instance().forbidInterstitials();
}

void TrackSelectionScene::onBack()
{
    AdHelper::instance().hideAd();
    hideButtons([this] {
        SceneManager::instance().replaceScene(std::make_shared<MenuScene>(_props));
        // The main menu runs him off the stage, and stops him there.
        Hero& hero = *_props.hero;
        // Comes after the swap because this screen's onExit resets the hero. The velocity is
        // negated and the picture mirrored together, so that he faces the way he runs.
        hero.resume();
        hero.velocity.x = -hero.velocity.x;
        hero.setScaleX(-1);
        hero.playAnimation(Hero::Look::Run);
    });
    logEvent("Back button trackselection clicked");
}

void TrackSelectionScene::countReturnTowardsRating()
{
    std::int32_t& returnsLeft = GameProgress::winsLeftToRatebox;
    // Decrementing the lowest value would overflow, which is undefined for a signed integer. A
    // count at or below 0 shows the prompt on every counted return until an answer changes that.
    if (returnsLeft > std::numeric_limits<std::int32_t>::min()) {
        --returnsLeft;
    }
    if (returnsLeft > 0) {
        return;
    }
    logRatingEvent("Showing ReviewWindow");
    const auto window = std::make_shared<ReviewWindow>();
    // The window is handed to the WindowManager and may close after this screen has gone, so the
    // callback is guarded.
    window->onCloseCallB =
        lifetime().guard([this](bool a_isYes, bool a_isNever) { onReviewWindowClose(a_isYes, a_isNever); });
    WindowManager::instance().addWindow(window);
    // The banner stays away while the prompt is up; onReviewWindowClose brings it back.
    AdHelper::instance().hideAd();
}

void TrackSelectionScene::onReviewWindowClose(bool a_isYes, bool a_isNever)
{
    if (a_isYes) {
        logRatingEvent("Showing ReviewWindow Click Yes");
        // No stars are paid yet: onAppActivated does that once the app becomes active again.
        GameProgress::isPendingRatedPrize = true;
    } else if (a_isNever) {
        logRatingEvent("Showing ReviewWindow Click No");
        // onAdd tests this flag, so the prompt does not come back.
        GameProgress::hasDisabledRating = true;
    } else {
        logRatingEvent("Showing ReviewWindow Click Later");
        GameProgress::winsLeftToRatebox = RETURNS_AFTER_LATER;
    }
    // Saved before the link is opened, as that can send the app to the background, where it may be
    // ended with the answer unsaved.
    GameProgress::save();
    if (a_isYes) {
        const bool isIos = GameHelper::platform == PlatformName::Ios;
        openLink(isIos ? BuildSettings::LINK_REVIEW_IOS : BuildSettings::LINK_REVIEW_ANDROID);
    }
    ButtonManager::setSpaceDisabled(*this, false);
    AdHelper::instance().showAdAtTop();
}

void TrackSelectionScene::onAppActivated()
{
    // Activations come for many reasons; the window opens just when a pending prize was paid by
    // this call. The banner is hidden meanwhile and returns through the window's callback.
    if (FreeStars::payPendingRating()) {
        // Guarded, as the count-up can outlast a slide to a screen that has no banner.
        ShowRewardWindow::open(FreeStars::RATING_REWARD, lifetime().guard([] { AdHelper::instance().showAdAtTop(); }));
        AdHelper::instance().hideAd();
    }
}

} // namespace plinkett
