/*
 * Builds and drives the shared parts of a run: world, runner, course, bars, touches, pause and
 * restart. onAdd builds once and calls onBuilt; after that onFrame runs either the countdown or
 * the derived scene's runState, unless the run is paused. Hits found by _world come back through
 * the runner's callbacks to onHeroHitObject and onHeroCollide, which can cost a life and set
 * GameOver. A pause holds the frame step until the overlay calls back to resume, retry or leave,
 * and a retry or exit keeps the state at None while the screen fades.
 */
#include "run/RunScene.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/ads/AdHelper.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"
#include "run/BGManager.h"
#include "run/PauseScene.h"
#include "run/Street.h"

namespace plinkett {

namespace {

constexpr double HERO_START_X = -3400;
// The runner's x and the layer's x add up to RUNNER_STAGE_X at the start, which is his place on
// the stage.
constexpr double WORLD_START_X = RUNNER_STAGE_X - HERO_START_X;
constexpr double FADE_START_ALPHA = 0.6;
/// Room in the world layer for the smoke, the rings, the pickups and the punch.
constexpr std::size_t PASSING_OBJECTS = 64;
constexpr std::string_view TIMED_EVENT = "User is playing game";

} // namespace

// _sounds is declared before _setup, so it reads a_setup before the move.
RunScene::RunScene(std::string a_className, Setup a_setup)
    : BaseScene(std::move(a_className)), _sounds(a_setup.musicName, a_setup.playsMusic), _setup(std::move(a_setup))
{}

void RunScene::onAdd()
{
    // _hero doubles as the mark that the scene has been built.
    if (_hero) {
        return;
    }
    buildWorld();
    buildDisplay();
    _countdown.emplace(*this);
    onBuilt();

    _row->slideIn();
    _topBar->slideIn();
    listenToTouches();
    ButtonManager::init();
    _deactivations = GameHelper::onDeactivate([this] { onAppDeactivated(); });
    // A box of the game's own takes the run from the player as a deactivation would, though the game stays active.
    _interruptions = GameHelper::onInterrupt([this] { onAppDeactivated(); });
    _sounds.start();
    GameHelper::services().analytics.startTimedEvent(TIMED_EVENT);
}

void RunScene::onFrame()
{
    ButtonManager::update();
    if (!_isPaused) {
        _currState == State::WaitForResume ? waitForResumeGameState() : runState();
    }
    _sceneClock.advance(FRAME_SECONDS);
}

void RunScene::onExit()
{
    _hero->reset();
    ButtonManager::removeAllButtonsFrom(*this);

    // The objectives panel is taken out of the pool so that dispose does not reach it, and is put
    // back under the same key afterwards.
    auto objectivesPanel = ObjectPool::getSingleObject(MISSION_WINDOW_KEY);
    ObjectPool::dispose();
    ObjectPool::newSingleObject(MISSION_WINDOW_KEY, std::move(objectivesPanel));

    tweenFacility().resume();
    _touches.cancel();
    _deactivations.cancel();
    _interruptions.cancel();
}

void RunScene::buildWorld()
{
    _layers = addLayers(*this);
    _hero = worldLayer().add<Hero>(RUNNER_BOX, _layers, &_runClock);
    _hero->onHitCallB = [this](CollisionComponent& a_other) { onHeroCollide(a_other); };
    _hero->onHitObjectCallB = [this](CollisionComponent& a_other) { onHeroHitObject(a_other); };
    _hero->onPowerupEndCallB = [this](const IPowerupMode& a_mode) { onHeroPowerupEnd(a_mode); };
    _effects.emplace(worldLayer(), *_hero, _setup.ringCount);
    BGManager::instance().reset(_layers);
    _pickups.emplace(_world, worldLayer(), _runClock);

    _course.emplace(_setup.levelList, _world, worldLayer(), _runClock, _sceneClock);
    worldLayer().reserveChildren(PASSING_OBJECTS);
    _roomManager = makeRoomManager();
    _roomManager->showRoom = [this](Room& a_room, double a_newX) { showRoom(a_room, a_newX); };
    _roomManager->hideRoom = [this](Room& a_room) {
        _pickups->dropPassed(_hero->x());
        a_room.hide();
    };
    resetHero();
}

void RunScene::buildDisplay()
{
    _row = add<ButtonRow>(*this);
    _topBar = add<TopBar>(*this, _sceneClock, _setup.showsScore,
                          [this](const Touch& a_touch, DisplayObject& /*a_target*/) { onButtonPauseClicked(a_touch); });
}

// Serves the first build and each retry. The held flag is cleared so that a finger still down does
// not make him jump at the start.
void RunScene::resetHero()
{
    _hero->placeOnFloor(HERO_START_X);
    worldLayer().setX(WORLD_START_X);
    _isMouseDown = false;
    _roomManager->reset();
    _course->reset();
}

void RunScene::moveHero()
{
    _hero->update(_isMouseDown);
    _topBar->health().update(*_hero);
}

void RunScene::updateEffects()
{
    _effects->update();
}

// Moves the world back by the runner's velocity: at 12 the layer's x drops by 12, so a runner who
// has advanced by 12 stays where he is on the stage.
void RunScene::scrollView()
{
    BGManager::instance().update(_hero->velocity.x);
    worldLayer().moveBy({-_hero->velocity.x, 0});
}

void RunScene::updateRooms()
{
    _roomManager->update(_hero->position(), worldLayer().x());
}

void RunScene::collideAndAnimate()
{
    // A hit may change _currState in here. The frame is finished all the same, and the new state
    // acts from the next one.
    _world.update(_hero->collision, _hero->velocity.y);
    _runClock.advance(FRAME_SECONDS);
}

void RunScene::waitForResumeGameState()
{
    // Play itself begins on the frame after the countdown ends. The run clock advances during the
    // count, so whatever is timed by it keeps moving.
    if (_countdown->update()) {
        _currState = State::Play;
    }
    _runClock.advance(FRAME_SECONDS);
}

void RunScene::listenToTouches()
{
    _touches = GameHelper::stageRef->touched.listen([this](const Touch& a_touch) { onTouch(a_touch); });
}

void RunScene::onTouch(const Touch& a_touch)
{
    // Only a fresh touch sets the flag. A finger that goes down in the pause corner and slides out
    // of it has no effect, while one that slides into the corner lets go of the jump.
    if (!a_touch.isDown() || _topBar->isInPauseCorner(a_touch.position)) {
        _isMouseDown = false;
    } else if (a_touch.phase == TouchPhase::Began) {
        _isMouseDown = true;
    }
}

void RunScene::onButtonPauseClicked(const Touch& a_touch)
{
    _isMouseDown = false;
    // Any phase of the touch drops the held flag, but only its end pauses, and not while the
    // screen fades for a retry or the exit.
    if (a_touch.phase == TouchPhase::Ended && _currState != State::None) {
        pause();
        logEvent("Pause button game clicked");
    }
}

void RunScene::onAppDeactivated()
{
    // A countdown, a lost run and the results are left as they are.
    if (_currState == State::Play) {
        pause();
    }
}

void RunScene::pause()
{
    AdHelper::instance().setCanShowChartboost(true);
    // A second call while paused opens no second overlay.
    if (!std::exchange(_isPaused, true)) {
        tweenFacility().pause();
        _touches.cancel();
        openPauseOverlay();
    }
}

void RunScene::pushPauseScene()
{
    // All four parameters have the same type, so their order matters: retry, resume, menu, mute.
    const auto overlay = std::make_shared<PauseScene>([this] { onRetryGame(); }, [this] { onResumeGame(); },
                                                      [this] { onReturnMenu(); }, [this] { _sounds.onMuteCallB(); });
    SceneManager::instance().pushScene(overlay, false);
}

// Undoes what pause did. The retry and the exit call this before they fade the sounds, as those
// fades play on the tween facility that pause has halted.
void RunScene::unpause()
{
    _isPaused = false;
    _isMouseDown = false;
    tweenFacility().resume();
    listenToTouches();
}

void RunScene::onResumeGame()
{
    _row->slideIn();
    _topBar->slideIn();
    unpause();
    // After a lost run GameOver stays, so the save-me offer goes on and no countdown starts. From
    // other states the run goes back to play through a full countdown.
    if (_currState != State::GameOver) {
        // A pause in the first moments of a retry has cut short the slide that would have switched it on.
        _topBar->setPauseEnabled(true);
        _hero->resume();
        _countdown->startOver();
        _currState = State::WaitForResume;
    }
}

void RunScene::onRetryGame()
{
    _row->slideIn();
    unpause();
    _topBar->setTextsVisible(true);
    // With None, GameScene's runState moves nothing while the screen darkens, and the pause button
    // does nothing either. restart sets Play again.
    _currState = State::None;
    _sounds.fadeOutSounds();
    SceneManager::instance().fadeScreen(lifetime().guard([this] { restart(); }), {}, FADE_START_ALPHA);
}

void RunScene::restart()
{
    _topBar->slideIn().onComplete([this] { _topBar->setPauseEnabled(true); });
    // The cut comes before the start, as it stops all sounds and would silence the new ones.
    _sounds.cut();
    _sounds.start();
    _topBar->showScore(0);
    _topBar->showStars(0);
    _topBar->health().reset();
    resetHero();
    _pickups->clear();
    BGManager::instance().resetDay();
    _effects->clearRings();
    _countdown->reset();
    onRestarted();
    // Set last, when the derived scene has reset its own parts too.
    _currState = State::Play;
}

void RunScene::exitGameToScene(std::shared_ptr<BaseScene> a_scene)
{
    ButtonManager::removeAllButtonsFrom(*this);
    _topBar->slideOut();
    _hero->resume();
    unpause();
    _sounds.fadeOutMusic();
    _sounds.fadeOutSounds();

    const auto onBlack = [this, next = std::move(a_scene)] {
        _sounds.cut();
        GameProgress::save();
        // This may release the scene, so the step after it uses only a singleton and no member.
        SceneManager::instance().replaceScene(next);
        BGManager::instance().resetDay();
    };
    SceneManager::instance().fadeScreen(lifetime().guard(onBlack), {}, FADE_START_ALPHA);
    GameHelper::services().analytics.endTimedEvent(TIMED_EVENT);
    _currState = State::None;
}

void RunScene::onHeroHitObject(CollisionComponent& a_collCom)
{
    // Read at the top, before a powerup is taken away below, so the ring appears where the object
    // was hit.
    const Point position = a_collCom.owner->position();
    switch (a_collCom.tag) {
    case CollisionTag::Car:
    case CollisionTag::Helicopter: onHeroCollide(a_collCom); break;
    case CollisionTag::ShieldPowerup: _effects->spawnEffectRing(position, EffectColor::GREEN); break;
    case CollisionTag::SpeedPowerup: _effects->spawnEffectRing(position, EffectColor::RED); break;
    case CollisionTag::SavemeItem: _effects->spawnEffectRing(position, EffectColor::BLUE); break;
    default: break;
    }
    if (auto* powerup = dynamic_cast<Powerup*>(a_collCom.owner)) {
        _pickups->takeAway(*powerup);
    }
}

void RunScene::onHeroCollide(CollisionComponent& a_collCom)
{
    Health& lives = _topBar->health();
    // While the runner cannot be hit, the collision has no effect at all, not even a wobble or a
    // sound.
    if (!lives.canBeHit()) {
        return;
    }
    if (const auto* rect = dynamic_cast<CollisionRectangle*>(a_collCom.owner);
        rect != nullptr && rect->block != nullptr) {
        rect->block->wobble(_sceneClock);
    }
    lives.decrease();
    SoundManager::playSound("alasin");
    _effects->showPunch();
    onLifeLost();
    if (lives.health() > 0) {
        return;
    }

    _currState = State::GameOver;
    _hero->fly();
    // The offer is opened before the rooms are stopped, so a save-me must be used after this
    // method has returned, or stop would undo its resume.
    onLastLifeLost();
    _roomManager->stop();
    logEvent("Hero collided");
}

void RunScene::onHeroPowerupEnd(const IPowerupMode& a_powerup)
{
    switch (a_powerup.type()) {
    case PowerupType::Shield: _effects->showBurst(EffectColor::GREEN); break;
    case PowerupType::Speed:
    case PowerupType::StartBoost: _effects->showBurst(EffectColor::RED); break;
    case PowerupType::Magnet:
        _effects->showBurst(EffectColor::YELLOW);
        _topBar->health().stopMagnetBlink();
        break;
    // No burst here: useSaveme shows one when the mode starts.
    case PowerupType::Saveme: break;
    }
}

} // namespace plinkett
