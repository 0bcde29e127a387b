/*
 * Plays one run, on the main track or a mission track, on top of the parts and the frame loop that
 * RunScene sets up. Each frame runState picks the step for _currState, and playState moves the
 * runner, scrolls, updates the rooms and collides, in that order. Shown rooms drive the day count,
 * the star field and the pickups, while hits feed _tally with stars and score. A run ends in
 * endTrack, which banks the tally once, slides the bars out and then opens the results. A retry
 * keeps the scene and starts a fresh tally.
 */
#include "run/GameScene.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/sound/SoundManager.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "run/BGManager.h"

namespace plinkett {

namespace {

constexpr unsigned RING_COUNT = 20;
// One room stands for one hour, so 24 rooms make a day and 12 lie between two changes of day and
// night.
constexpr int HOURS_PER_DAY = 24;
constexpr unsigned DISTANCE_PER_ROOM = 50;

/// A stretch beyond a mission's third pass the view stops, and the runner leaves the stage.
constexpr double MISSION_SCROLL_END = 84744;
constexpr double MISSION_EXIT_X = STAGE_WIDTH + 60;

/// By a star's value, less one.
constexpr std::array STAR_RING_COLORS{EffectColor::YELLOW, EffectColor::BLUE, EffectColor::RED};
constexpr double STAR_RING_SCALE = 0.6;
/// The collision world lifts him back onto the floor line.
constexpr double REVIVE_SINK = 3;

} // namespace

// The base is built before _trackNum and _trackCategory, so the setup is chosen from the
// parameters. The two flags are playsMusic and showsScore: a mission track has music but shows no
// score.
GameScene::GameScene(unsigned a_trackNum, TrackCategory a_trackCategory)
    : RunScene("GameScene", a_trackCategory == TrackCategory::MAIN
                                ? Setup{initTrackLevels(), "musicGame1", true, true, RING_COUNT}
                                : Setup{initMissionLevels(a_trackNum), "musicGame2", true, false, RING_COUNT}),
      _trackNum(a_trackNum),
      _trackCategory(a_trackCategory)
{}

void GameScene::onExit()
{
    RunScene::onExit();
    _dayShower->reset();
    _trophyShower->reset();
    // Last: while it is set, a boost that the runner's reset cuts off does not start the music again.
    GameHelper::isReturningMenu = false;
}

// Called from RunScene::buildWorld once _course exists, hence the plain dereference.
std::unique_ptr<MissionRoomManager> GameScene::makeRoomManager()
{
    return isMainTrack() ? std::make_unique<TrackRoomManager>(*_course)
                         : std::make_unique<MissionRoomManager>(*_course);
}

// The runner, the course, the row and the top bar stand by now, so the handlers may use them. No
// room may be shown before this has run, as showRoom needs _dayShower.
void GameScene::onBuilt()
{
    _hero->onGotScoreCallB = [this](unsigned a_score) { onHeroGotScore(a_score); };
    _hero->getCoinsFunction = [this] { return std::span(_course->starField().coinsAll()); };
    _dayShower = add<DayShower>();
    _trophyShower = add<TrophyShower>(_runClock);
    _offers.emplace(*_row, *this, _sceneClock,
                    Offers::Handlers{
                        .onTouched = [this] { _isMouseDown = false; },
                        .onHeadstartBought = [this](Headstart a_kind) { useHeadstart(a_kind); },
                        .onSavemeBought = [this] { useSaveme(); },
                        .onSavemeExpired = [this] { _topBar->setPauseEnabled(false); },
                        .onSavemeDeclined = [this] { endTrack(); },
                    });
    _offers->offerHeadstarts(false);
}

void GameScene::runState()
{
    switch (_currState) {
    case State::Play: playState(); break;
    case State::GameOver: gameOverState(); break;
    case State::Victory: victoryState(); break;
    // None and Freeze hold the run still. WaitForResume does not come here, as RunScene::onFrame
    // handles it.
    default: break;
    }
}

void GameScene::playState()
{
    // The runner moves first, so that the scroll uses this frame's velocity, and collisions come
    // last, when the rooms are up to date.
    moveHero();
    updateEffects();
    if (isMainTrack()) {
        scrollView();
    } else if (_roomManager->currRound() < MissionRoomManager::ROUNDS || _hero->x() < MISSION_SCROLL_END) {
        scrollView();
        _trophyShower->update();
    } else if (_hero->x() + worldLayer().x() > MISSION_EXIT_X) {
        // The world layer no longer scrolls here, so the runner crosses the stage by himself; his
        // x plus the layer's x is his place on the stage. The rest of the frame still runs after
        // endTrack, and victoryState takes over from the next one.
        endTrack();
        _hero->stopRunning();
    }
    updateRooms();
    _offers->updateHeadstarts();
    collideAndAnimate();
}

void GameScene::gameOverState()
{
    // With false, a finger still down does not make him jump. Rooms, scroll and collisions rest,
    // but the run clock goes on.
    _hero->update(false);
    _offers->updateSaveme();
    _runClock.advance(FRAME_SECONDS);
}

void GameScene::victoryState()
{
    _hero->update(false);
    // The results overlay gets its frames from here. It is null until the button row has slid out
    // and showResults has run.
    if (_screen) {
        _screen->onFrame();
    }
}

void GameScene::showRoom(Room& a_room, double a_newX)
{
    // Every pass is a whole number of days, so a room's slot tells its hour.
    const int slot = _roomManager->currRoomId();
    // Slots 11, 23, 35 and so on turn the light, as (11 + 1) % 12 is 0. This comes before the
    // tally below, so a day that begins with this room counts at once.
    if ((slot + 1) % (HOURS_PER_DAY / 2) == 0) {
        changeDayOrNight();
    }
    _tally.completeDaysWithoutPowerups(_dayShower->day());

    // The room is put in its place first, as the pickup below is placed by its x.
    a_room.show(a_newX);
    if (_course->beginsStarField(a_room)) {
        // Rooms of earlier passes count too: with 48 rooms, slot 5 in round 1 gives 53 rooms, a
        // distance of 2650.
        const auto roomsRun = static_cast<unsigned>(slot + _course->allRooms().size() * _roomManager->currRound());
        _course->starField().updateCoins(DISTANCE_PER_ROOM * roomsRun);
    }
    if (const auto pickup = _spawns.roll(slot % HOURS_PER_DAY)) {
        _pickups->place(*pickup, a_room.x());
    }
}

void GameScene::changeDayOrNight()
{
    BGManager::instance().change();
    const unsigned dayBefore = _dayShower->day();
    _dayShower->advance();

    // Day 2 earns the first trophy. The record holds only those of earlier runs.
    const unsigned trophy = dayBefore - 1;
    // The day may stay the same across advance, hence the comparison. From day 1 to day 2 the
    // index is 0, the first entry of the table. isMainTrack is tested first, so a main run never
    // reaches the lookup.
    if (!isMainTrack() && _dayShower->day() > dayBefore &&
        !(GameProgress::getTrackScore(_trackCategory, _trackNum).*TrackScore::TROPHIES.at(trophy))) {
        _trophyShower->show(trophy);
    }
}

void GameScene::onHeroGotScore(unsigned a_score)
{
    _tally.addScore(a_score);
    _topBar->showScore(_tally.score);
}

void GameScene::onHeroHitObject(CollisionComponent& a_collCom)
{
    RunScene::onHeroHitObject(a_collCom);
    switch (a_collCom.tag) {
    case CollisionTag::Coin: takeCoin(static_cast<Coin&>(*a_collCom.owner)); break;
    // Either one ends the run's claim to the objectives for days without powerups.
    case CollisionTag::ShieldPowerup:
    case CollisionTag::SpeedPowerup: _tally.hasPickedPowerup = true; break;
    case CollisionTag::SuperMagnetPowerup:
        if (!_hero->hasMode(PowerupType::StartBoost)) {
            _topBar->health().startMagnetBlink();
        }
        break;
    case CollisionTag::SavemeItem:
        ++GameProgress::savemeGems;
        SoundManager::playSound("achievementGot");
        break;
    default: break;
    }
}

// A star counts twice its value outside a start boost and once within it: a star of 3 gives 6
// stars, and 24 points at level 4, but 3 and 12 in the boost. The product is taken in 64 bits, and
// addScore caps the sum. Values must lie from 1 to 3, as the color lookup throws for others.
void GameScene::takeCoin(Coin& a_coin)
{
    _effects->spawnEffectRing(a_coin.position(), STAR_RING_COLORS.at(a_coin.value() - 1), STAR_RING_SCALE);
    a_coin.pickup();
    unsigned credit = a_coin.value();
    if (!_hero->hasMode(PowerupType::StartBoost)) {
        credit *= 2;
        _topBar->health().blinkCoin();
    }
    _tally.coins += credit;
    _tally.addScore(std::int64_t{credit} * GameProgress::level);
    _topBar->showStars(_tally.coins);
}

// Runs at every hit, the last included, so _collX is set before a save-me can be offered.
void GameScene::onLifeLost()
{
    _collX = _hero->x();
    _topBar->showScore(_tally.score);
}

void GameScene::useHeadstart(Headstart a_kind)
{
    _hero->startPowerupMode<StartBoostPowerupMode>(a_kind);
    _tally.hasPickedPowerup = true;
    ++(a_kind == Headstart::Basic ? _tally.headstartBasicUsed : _tally.headstartSuperUsed);
}

// Brings the runner back from GameOver. The room manager was stopped at the last hit and is
// resumed here, and WaitForResume puts the countdown before play. A nonzero savemeUsed also keeps
// the run out of the no-save-me highscore.
void GameScene::useSaveme()
{
    logEvent("Saveme used", {{"stars", GameProgress::stars},
                             {"savemeLevel", UpgradeLevels::SAVEME_LEVEL},
                             {"savemeSpawnLevel", UpgradeLevels::SAVEME_SPAWN_LEVEL}});
    _offers->clearForRevive();
    _topBar->showPauseButton();
    _hero->placeOnFloor(_collX);
    _hero->moveBy({0, REVIVE_SINK});
    _topBar->health().resetLifeTo1();
    _currState = State::WaitForResume;
    _tally.hasPickedPowerup = true;
    ++_tally.savemeUsed;
    _hero->startPowerupMode<SavemePowerupMode>();
    _effects->showBurst(EffectColor::BLUE);
    _roomManager->resume();
}

void GameScene::endTrack()
{
    // Both the end of a mission track and a declined save-me lead here. The exchange lets only the
    // first call through, as a second would bank the same stars and score again.
    if (std::exchange(_currState, State::Victory) == State::Victory) {
        return;
    }
    _sounds.fadeOutMusic();
    const RunResults results = _tally.bank(_trackCategory, _trackNum, _dayShower->day());

    _topBar->setTextsVisible(false);
    _row->slideOut([this, results] { showResults(results); });
    _topBar->slideOut();
    _topBar->setPauseEnabled(false);
    _touches.cancel();
}

void GameScene::showResults(RunResults a_results)
{
    a_results.layers = _layers;
    // Taken now and not in bank, so an objective completed while the row slid out is still
    // announced.
    a_results.missionsDone = std::exchange(_tally.missionsDone, {});
    a_results.isLevelUp = _tally.isLevelUp;
    a_results.retryCallB = lifetime().guard([this] { onRetryGame(); });
    a_results.menuCallB = lifetime().guard([this] { onReturnMenu(); });
    _screen = Screens::instance().results(*this, std::move(a_results));
}

void GameScene::onRetryGame()
{
    if (_screen) {
        GameHelper::stageRef->retire(*std::exchange(_screen, nullptr));
    }
    _offers->reset();
    // Cleared before the fade, so that what onRestarted carries over can only have come during it.
    _tally.missionsDone.clear();
    RunScene::onRetryGame();
}

void GameScene::onRestarted()
{
    // An objective that came during the fade is announced with the new run.
    _tally = {.missionsDone = std::move(_tally.missionsDone)};
    _hero->updateSkin(GameProgress::equippedChar);
    _course->resuffleRooms();
    _course->starField().updateCoinsCount();
    _trophyShower->reset();
    _dayShower->reset();
    _offers->offerHeadstarts(true);
    _offers->restoreSaveme();
}

void GameScene::openPauseOverlay()
{
    _row->slideOut();
    pushPauseScene();
    // The scene clock stands still from here on.
    _topBar->slideOut().playOn(sharedClock());
}

void GameScene::onReturnMenu()
{
    GameHelper::isReturningMenu = true;
    // A save-me that ran out during the fade must not bank a run that is being abandoned.
    _offers->reset();
    // exitGameToScene sets _currState to None, but the argument is worked out before the call, so
    // trackSelection still learns whether the run had reached Victory.
    exitGameToScene(Screens::instance().trackSelection(_currState == State::Victory));
}

} // namespace plinkett
