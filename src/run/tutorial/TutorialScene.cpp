#include "run/tutorial/TutorialScene.h"

#include "frame/GameHelper.h"
#include "frame/scenes/Screens.h"
#include "progress/GameProgress.h"
#include "run/Street.h"

namespace plinkett {

namespace {

constexpr unsigned RING_COUNT = 30;
constexpr int SHIELD_ROOM = 8;
constexpr unsigned RESTART_FRAMES = 100;

enum PromptIndex : std::size_t { TAP_PROMPT, HOLD_PROMPT, SHIELD_PROMPT, LAST_PROMPT };

struct Prompt
{
    double x;
    std::string_view text;
    unsigned fingerPressedFrames;
    unsigned framesToHold;
};

constexpr std::array<Prompt, 4> PROMPTS{{
    {440, "TAP THE SCREEN TO JUMP!", 12, 1},
    {4930, "HOLD YOUR FINGER TO JUMP HIGHER!", 60, 60},
    {9200, "POWERUPS HELP YOU ALONG THE WAY.\nPICK UP THIS SHIELD POWERUP!", 12, 1},
    {11900, "YOU ARE NOW READY TO PLAY!", 0, 0},
}};
constexpr unsigned FAREWELL_FRAMES = 300;

/// The way up to the second low building, and to the second tower.
bool isPracticeStretch(double a_x)
{
    return (a_x >= 970 && a_x <= 3200) || (a_x >= 5800 && a_x < 8000);
}

constexpr int FIRST_TOWER_ROOM = 4;
constexpr int LAST_TOWER_ROOM = 6;
/// The runner restarts this far into an emptied room.
constexpr double CHECKPOINT_X = 200;

} // namespace

TutorialScene::TutorialScene()
    : RunScene("TutorialScene", {.levelList = {"level_1", "empty", "level_1", "empty", "level_14", "empty", "level_14",
                                               "empty", "empty", "empty"},
                                 .musicName = "musicGame1",
                                 .playsMusic = false,
                                 .showsScore = false,
                                 .ringCount = RING_COUNT})
{}

std::unique_ptr<MissionRoomManager> TutorialScene::makeRoomManager()
{
    return std::make_unique<TutorialRoomManager>(*_course);
}

void TutorialScene::onBuilt()
{
    _prompt = add<TutorialPrompt>();
}

void TutorialScene::runState()
{
    switch (_currState) {
    case State::Play: playState(); break;
    case State::GameOver: gameOverState(); break;
    case State::Freeze: freezeState(); break;
    default: break;
    }
}

void TutorialScene::playState()
{
    moveHero();
    if (checkFreeze()) {
        return;
    }
    updateEffects();
    scrollView();
    updateRooms();
    collideAndAnimate();
}

void TutorialScene::gameOverState()
{
    _hero->update(false);
    if (--_framesToRestart == 0) {
        onRetryGame();
    }
    _runClock.advance(FRAME_SECONDS);
}

void TutorialScene::freezeState()
{
    if (_freezeCount == LAST_PROMPT) {
        if (++_freezePressCount == FAREWELL_FRAMES) {
            _freezePressCount = 0;
            onReturnMenu();
        }
    } else if (!_isMouseDown) {
        _freezePressCount = 0;
    } else if (++_freezePressCount >= PROMPTS[_freezeCount].framesToHold) {
        if (_freezeCount == SHIELD_PROMPT) {
            _prompt->hideTutorialText();
        }
        endFreeze();
    }
    _prompt->updateFinger();
}

bool TutorialScene::checkFreeze()
{
    // Counted from the course's start, even once its one pass has ended (when the view reaches the end of room 9,
    // with the runner at x 10584). Counted within the pass, a runner who retries from there on would seem to
    // stand before the first tower and start over with all four prompts; this way he goes back to x 200, with only
    // the last prompt to come.
    _lastHeroRoom = static_cast<int>(_hero->x() / ROOM_WIDTH);
    const Prompt& prompt = PROMPTS[_freezeCount];
    if (_hero->x() < prompt.x) {
        if (_doShowTextTryYourself && isPracticeStretch(_hero->x())) {
            _prompt->showTutorialText("NOW TRY YOURSELF.");
        } else {
            _prompt->hideTutorialText();
        }
        return false;
    }

    _prompt->showTutorialText(prompt.text, prompt.fingerPressedFrames);
    _currState = State::Freeze;
    if (_freezeCount == LAST_PROMPT) {
        GameProgress::isTutorialCompleted = true;
    } else {
        // Only a touch that begins after the prompt counts.
        _isMouseDown = false;
    }
    return true;
}

void TutorialScene::endFreeze()
{
    _doShowTextTryYourself |= _freezeCount != SHIELD_PROMPT;
    ++_freezeCount;
    _freezePressCount = 0;
    // At once, with the touch still held, so that the input which was taught is also the jump.
    _currState = State::Play;
    playState();
}

void TutorialScene::showRoom(Room& a_room, double a_newX)
{
    a_room.show(a_newX);
    if (_roomManager->currRoomId() == SHIELD_ROOM) {
        spawnTutorialPowerup(a_room);
    }
}

void TutorialScene::spawnTutorialPowerup(const Room& a_room)
{
    _pickups->place(Powerup::Type::SHIELD, a_room.x());
}

void TutorialScene::onHeroHitObject(CollisionComponent& a_collCom)
{
    if (auto* vehicle = dynamic_cast<Vehicle*>(a_collCom.owner)) {
        vehicle->stop();
    }
    RunScene::onHeroHitObject(a_collCom);
}

void TutorialScene::onLastLifeLost()
{
    _framesToRestart = RESTART_FRAMES;
}

void TutorialScene::onRestarted()
{
    resetTutorial();
    _sounds.start();
}

void TutorialScene::resetTutorial()
{
    _prompt->hideAtOnce();
    _doShowTextTryYourself = false;
    if (_lastHeroRoom < FIRST_TOWER_ROOM) {
        _freezeCount = TAP_PROMPT;
        _freezePressCount = 0;
        return;
    }

    const bool isAtTowers = _lastHeroRoom <= LAST_TOWER_ROOM;
    if (isAtTowers) {
        _freezeCount = HOLD_PROMPT;
    }
    const int emptiedRoom = isAtTowers ? 2 : 0;
    const double offset = emptiedRoom * ROOM_WIDTH;
    _roomManager->reset(emptiedRoom);
    _hero->setX(offset + CHECKPOINT_X);
    worldLayer().setX(-offset);
}

void TutorialScene::openPauseOverlay()
{
    // A runner who is flying off keeps his speed, and stays in the air until the restart.
    const Point velocity = _hero->velocity;
    _hero->pause();
    if (_currState == State::GameOver) {
        _hero->velocity = velocity;
    }
    _row->slideOut([this] { pushPauseScene(); });
    _topBar->slideOut();
}

void TutorialScene::onReturnMenu()
{
    exitGameToScene(Screens::instance().mainMenu());
}

} // namespace plinkett
