#include "bench/Player.h"

#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "run/Street.h"

#include <algorithm>
#include <cmath>

namespace plinkett::bench {

namespace {

constexpr std::uint32_t VETERAN_STARS = 50000;
constexpr std::array POWERUPS{"shieldPowerupItem", "boostPowerupItem"};
/// From here a tap carries the runner through a pickup.
constexpr double TAKE_OFF_DISTANCE = 70;
constexpr double PLANNING_ECHO_SECONDS = 10;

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
    a_game.step().ignoreSounds();
}

Player::Player(HeadlessGame& a_game) : _game(a_game)
{
    startRun(_game);
    _autopilot.emplace(_game);
    // Planning has started the sounds of thousands of jumps, whose end is no work of the run's.
    _game.mixer.skip(PLANNING_ECHO_SECONDS);
    _game.mixer.dispatchEvents();
}

void Player::steer()
{
    if (currentRun().health().health() == 0) {
        throw std::runtime_error("the run was lost at x " + std::to_string(currentRun().hero().x()));
    }
    if (std::exchange(_isTapping, false)) {
        _game.release();
    } else if (isAtPowerup()) {
        _isTapping = true;
        _game.press(JUMP_SPOT);
    } else {
        _autopilot->steer();
    }
}

bool Player::isAtPowerup() const
{
    // Powerups hang at the borders between rooms, so the stage is searched only there.
    const Hero& hero = currentRun().hero();
    const double border = std::ceil(hero.x() / ROOM_WIDTH) * ROOM_WIDTH;
    return hero.collision.isOnGround && border - hero.x() <= TAKE_OFF_DISTANCE &&
           std::ranges::any_of(POWERUPS, [this, border](std::string_view a_name) {
               const DisplayObject* powerup = _game.find(a_name);
               return powerup != nullptr && powerup->x() == border;
           });
}

} // namespace plinkett::bench
