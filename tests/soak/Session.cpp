#include "soak/Session.h"

#include "frame/GameHelper.h"
#include "progress/GameProgress.h"
#include "soak/Require.h"
#include "support/Runs.h"

#include <algorithm>

namespace plinkett {
namespace {

constexpr std::size_t TRAIL_LINES = 30;
constexpr int FRAMES_PER_DRAWING = 30;
constexpr double MILLISECONDS_PER_MINUTE = 60000;

/// Enough for a long row of objective banners.
constexpr int FRAMES_TO_REACH_MENU = 5000;
/// Enough for the last fade.
constexpr int MENU_SETTLING_FRAMES = 30;
/// A window's answer first, and the pause only where nothing else leads out.
constexpr std::array WAYS_OUT{"buttonReviewLater", "buttonReviewNo", "buttonMenu", "buttonShopExit",
                              "buttonBack",        "buttonSkip",     "buttonPause"};

} // namespace

Session::Session(unsigned a_seed, PlatformName a_platform, Wealth a_wealth) : _dice(a_seed)
{
    // Only on an empty street do random jumps see the end of a mission or of the tutorial, and among walls they see
    // far more of the results.
    if (_dice.oneIn(a_wealth == Wealth::New ? 2 : 5)) {
        useLevels(_game, "");
    } else if (_dice.oneIn(2)) {
        useLevels(_game, building("buildingKiosk", 0, 1000, 400));
    }
    _game.gameCenter.isAvailable = !_dice.oneIn(5);
    _game.playGames.isInstalled = !_dice.oneIn(5);
    _game.launch(makeSave(a_wealth, _dice), a_platform, a_seed);
    _game.stepUntil([] { return GameHelper::stageRef != nullptr; });
    _ledger.emplace(_game);
    _game.stepUntil([this] { return !_game.main().isLoading(); });
}

void Session::play(long a_frames)
{
    const int framesBetweenReturns = _dice.pick({2000, 10000, 50000});
    while (_frames < a_frames) {
        _device.act();
        meddleWithPlayTime();
        audit();
        _finger.act();
        step();
        if (_dice.oneIn(framesBetweenReturns)) {
            returnToMenu();
        }
    }
    returnToMenu();
    _game.main().quit();
    _ledger->auditSave();
}

std::string Session::trail() const
{
    std::string text;
    for (const std::string& line : _trail) {
        text += line + '\n';
    }
    return text;
}

void Session::step()
{
    _frames += _game.main().isStopped() ? 0 : 1;
    _game.step();
    if (const std::string place = _game.scene() + ' ' + _game.window(); place != _place) {
        record(_place = place);
    }
    if (!_game.main().isStopped()) {
        _stage.check();
    }
    if (_frames % FRAMES_PER_DRAWING == 0) {
        _game.draw();
    }
}

void Session::audit()
{
    for (const std::string& event : _game.events()) {
        record(event);
    }
    _ledger->audit();
    _game.clearRecords();
}

/// The play-time objective is the one thing that can open a window at any moment, so it is timed to fall into the
/// slides and fades that follow a button, and is taken back so that it can do so again.
void Session::meddleWithPlayTime()
{
    if (_framesToPlayTimeObjective == 0 && _device.isAwkwardMoment() && _dice.oneIn(3)) {
        _framesToPlayTimeObjective = _dice.between(1, 50);
    }
    if (_framesToPlayTimeObjective == 0 || --_framesToPlayTimeObjective > 0) {
        return;
    }
    _game.application.now += _dice.between(5, 200) * MILLISECONDS_PER_MINUTE;
    audit();
    GameProgress::missions[Objective::ADDICTED].isDone = false;
    _ledger->reopen();
}

void Session::returnToMenu()
{
    record("heading for the main menu");
    _finger.lift();
    _device.calmDown();
    int framesAtMenu = 0;
    for (int frame = 0; framesAtMenu < MENU_SETTLING_FRAMES; ++frame) {
        require(frame < FRAMES_TO_REACH_MENU, "the main menu cannot be reached");
        const auto* wayOut =
            std::ranges::find_if(WAYS_OUT, [this](const char* a_name) { return _game.button(a_name); });
        if (wayOut != WAYS_OUT.end() && frame % 3 == 0) {
            _game.press(_game.button(*wayOut)->hitArea.center()).release();
        }
        audit();
        step();
        // The menu's buttons answer even under a window that was open when it came.
        const bool isAtMenu =
            _game.scene() == "MenuScene" && _game.window().empty() && _game.button("buttonPlay") != nullptr;
        framesAtMenu = isAtMenu ? framesAtMenu + 1 : 0;
    }
    audit();
    _stage.checkMenuIsAlone();
}

void Session::record(const std::string& a_what)
{
    _trail.push_back("  frame " + std::to_string(_frames) + ": " + a_what);
    if (_trail.size() > TRAIL_LINES) {
        _trail.pop_front();
    }
}

} // namespace plinkett
