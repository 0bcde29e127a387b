#include "bench/Player.h"

#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"

#include <algorithm>

namespace plinkett::bench {

namespace {

constexpr std::uint32_t VETERAN_STARS = 50000;
/// From here a tap carries the runner through a pickup.
constexpr double TAKE_OFF_DISTANCE = 70;

} // namespace

void startAsVeteran(HeadlessGame& a_game, PlatformName a_platform)
{
    a_game.start({{"isTutorialCompleted", true}, {"hasRated", true}, {"stars", VETERAN_STARS}}, a_platform);
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        *upgrade.level = UpgradeLevels::MAX_LEVEL;
    }
    for (Mission& objective : GameProgress::missions) {
        objective.isDone = true;
    }
    GameProgress::save();
    a_game.ignoreSounds();
}

Player::Player(HeadlessGame& a_game) : _game(a_game)
{
    startRun(_game);
    _autopilot.emplace(_game);
}

void Player::steer()
{
    if (currentRun().health().health() == 0) {
        throw std::runtime_error("the run was lost at x " + std::to_string(currentRun().hero().x()));
    }
    if (std::exchange(_isTapping, false)) {
        _game.release();
    } else if (isBelowMagnet()) {
        _isTapping = true;
        _game.press(JUMP_SPOT);
    } else {
        _autopilot->steer();
    }
}

bool Player::isBelowMagnet() const
{
    const RunScene& run = currentRun();
    return run.hero().collision.isOnGround && std::ranges::any_of(run.course().allRooms(), [&run](const Room* a_room) {
               const double distance = a_room->x() - run.hero().x();
               return run.course().beginsStarField(*a_room) && a_room->x() > 0 && distance > 0 &&
                      distance <= TAKE_OFF_DISTANCE;
           });
}

} // namespace plinkett::bench
