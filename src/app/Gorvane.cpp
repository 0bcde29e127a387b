/*
 * Takes the game from opening its services, through loading, to play, and then through pauses. The
 * constructor starts the loading chain and listens for frames; those frames drive the chain until
 * it calls initGame(), which sets up the managers and turns _isPlaying on. From then on each frame
 * updates the managers and the play time. Deactivation and activation work as a pair: the first
 * notes the sound state and the time, the second restores the one and subtracts the other.
 */
#include "app/Gorvane.h"

#include "app/AppScreens.h"
#include "engine/Engine.h"
#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "frame/ads/AdHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/LoadingWheel.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/windows/WindowManager.h"
#include "menus/MenuScene.h"
#include "menus/objectives/MissionWindow.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"
#include "progress/hub/GameHub.h"
#include "progress/windows/MissionDoneWindow.h"
#include "progress/windows/ShowRewardWindow.h"
#include "run/GameScene.h"

namespace plinkett {

namespace {

constexpr double MILLISECONDS_PER_MINUTE = 60000;
constexpr std::uint32_t MINUTES_WITHOUT_SAVING = 10;

double applicationClock()
{
    return GameHelper::services().application.milliseconds();
}

// The view is kept until the hub calls back, so it must refer to text that lives that long; both
// callers pass literals. The tutorial flag is read at that later moment, not now.
void requestInterstitialWhenHubIsReady(std::string_view a_location)
{
    GameHub::gameHubInitDoneCallB = [a_location] {
        GameHub::gameHubInitDoneCallB = nullptr;
        if (GameProgress::isTutorialCompleted) {
            AdHelper::instance().showChartboost(a_location);
        }
    };
}

// A running game scene is given the mission to complete itself. With any other scene, or none, the
// cast yields null and the progress is changed and saved here.
void completePlayTimeObjective(Mission& a_mission)
{
    if (auto* run = dynamic_cast<GameScene*>(SceneManager::instance().currentScene())) {
        run->completeMission(a_mission);
    } else {
        GameProgress::completeMission(a_mission);
        GameProgress::save();
    }
}

} // namespace

Gorvane::Gorvane(Callback a_removeSplash)
    : _removeSplash(std::move(a_removeSplash)), _ids(ServiceIds::of(GameHelper::platform))
{
    init();
}

void Gorvane::init()
{
    Platform& services = GameHelper::services();
    services.social.init(_ids.FB_ID);
    GameProgress::init();
    services.banner.configure(_ids.ADMOB_ID, true);
    AdHelper::instance().init();
    services.interstitials.startSession(_ids.CHARTBOOST_ID, _ids.CHARTBOOST_SIGNATURE);
    services.interstitials.cache("launch");
    services.analytics.startSession(_ids.FLURRY_ID);
    services.application.useAmbientAudio();
    SoundManager::setSoundOn(true);

    // The chain ends with a counted delay, so initGame() is called from onFrame() and never from
    // within this start.
    _loading.start([this] { initGame(); });
    _frames = GameHelper::stageRef->frameEntered.listen([this] { onFrame(); });
}

void Gorvane::initGame()
{
    GameHelper::services().application.reclaimMemory();
    // Set before the hub's init, so that the callback is in place however early the hub gets
    // ready.
    requestInterstitialWhenHubIsReady("launch");
    GameHub::init();

    ObjectPool::newSingleObject<Container>(MISSION_WINDOW_KEY, std::make_shared<MissionWindow>());
    Screens::init(std::make_unique<AppScreens>());
    SceneManager::instance().init(add<Container>());
    SceneManager::instance().replaceScene(std::make_shared<MenuScene>(MenuProps(), true));
    ButtonManager::init();
    WindowManager::instance().init(*this);

    // Subscribed only now, so that a deactivation during loading does not reach the handlers,
    // which expect the game to be set up.
    _activations = GameHelper::onActivate([this] { onAppActivated(); });
    _deactivations = GameHelper::onDeactivate([this] { onAppDeactivated(); });
    _isPlaying = true;
    callOnce(_removeSplash);
    // Has to be read before the first updatePlayTime(), which overwrites the total with this base
    // plus the session's minutes.
    _timeStartInMinutes = GameProgress::minutesPlayedTotal;
    payPendingRewards();
}

void Gorvane::payPendingRewards()
{
    const std::uint32_t stars = GameProgress::reportPendingResults();
    // Looked up after the results are reported, so that a mission banner opened by the report is
    // seen and not covered by the reward window.
    const bool isBannerOpen = dynamic_cast<MissionDoneWindow*>(WindowManager::instance().window()) != nullptr;
    if (stars > 0 && !isBannerOpen) {
        ShowRewardWindow::open(stars, [] {
            if (GameHub::isLoggedIn() && GameProgress::isTutorialCompleted) {
                AdHelper::instance().showChartboost("launch");
            }
        });
    }
}

void Gorvane::onFrame()
{
    // The frame in which initGame() runs still returns here; the managers get their first update
    // one frame later.
    if (!_isPlaying) {
        _loading.update();
        return;
    }
    SceneManager::instance().update();
    GameHub::update();
    WindowManager::instance().update();
    LoadingWheel::update();
    SoundManager::update();
    updatePlayTime();
}

void Gorvane::updatePlayTime()
{
    // Frames go on under a screen of the games service, but that time is not play.
    const double now = _isActive ? applicationClock() : _backgroundTime;
    // Time away is taken off the clock. Leaving at 600000 ms and returning at 900000 makes
    // _inactiveTime 300000, so the result is 10 minutes both while away and on return, without a
    // jump.
    const auto timeInMinutes = static_cast<std::uint32_t>((now - _inactiveTime) / MILLISECONDS_PER_MINUTE);

    Mission& objective = GameProgress::missions[Objective::ADDICTED];
    if (!objective.isDone && _timeStartInMinutes + timeInMinutes >= objective.valueNeeded) {
        completePlayTimeObjective(objective);
    }
    GameProgress::minutesPlayedTotal = _timeStartInMinutes + timeInMinutes;
    // The comparison is strict, so the first save comes at minute 11 and the next at minute 22.
    if (timeInMinutes > _lastSaveInMinutes + MINUTES_WITHOUT_SAVING) {
        _lastSaveInMinutes = timeInMinutes;
        GameProgress::savePlayTime();
    }
}

void Gorvane::onAppDeactivated()
{
    // A repeated deactivation must not get through: it would note the sound as already off, and
    // activation would then leave it off.
    if (!std::exchange(_isActive, false)) {
        return;
    }
    GameHub::onDeactivate();
    _wasSoundOn = SoundManager::isSoundOn();
    _wasMusic = SoundManager::isMusicPlaying();
    SoundManager::setSoundOn(false);
    _backgroundTime = applicationClock();
    // Each count lets one deactivation pass without stopping the engine or ending the analytics
    // session. Activation clears whatever is left.
    if (GameHelper::deactivateStopCount > 0) {
        --GameHelper::deactivateStopCount;
        return;
    }

    GameHelper::engine().stop();
    _isPlaying = false;
    logEvent("App Deactivated");
    GameHelper::services().analytics.endSession();
}

void Gorvane::onAppActivated()
{
    if (std::exchange(_isActive, true)) {
        return;
    }
    GameHub::onActivate();
    if (_wasSoundOn) {
        SoundManager::setSoundOn(true);
        if (_wasMusic) {
            SoundManager::playLastMusic();
        }
    }
    _inactiveTime += applicationClock() - _backgroundTime;
    GameHelper::deactivateStopCount = 0;
    // Still playing means that the deactivation used up a stop count, so there is no engine or
    // session to start again.
    if (_isPlaying) {
        return;
    }

    GameHelper::engine().start();
    _isPlaying = true;
    GameHelper::services().analytics.startSession(_ids.FLURRY_ID);
    if (GameHelper::platform == PlatformName::Android) {
        AdHelper::instance().showChartboost("activate");
    } else {
        requestInterstitialWhenHubIsReady("activate");
    }
    logEvent("App Activated");
}

} // namespace plinkett
