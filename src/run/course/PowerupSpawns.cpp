/*
 * Decides which pickup, if any, an hour brings. The hour picks at most one kind, since no two of
 * the room tests hold together, and all but the cash rooms then need a lucky roll. A miss on a
 * shield or boost raises that kind's own bonus, and a win of either clears both.
 */
#include "run/course/PowerupSpawns.h"

#include "frame/GameHelper.h"
#include "progress/UpgradeLevels.h"

namespace plinkett {

namespace {

constexpr unsigned LIFE_RING_CHANCE = 15;
constexpr unsigned POWERUP_CHANCE = 25;
constexpr unsigned CHANCE_PER_LEVEL = 5;

/// The empty rooms, ahead of each field of stars.
bool isCashRoom(int a_hour)
{
    return a_hour % 6 == 4;
}

bool isSaveMeRoom(int a_hour)
{
    return a_hour == 21;
}

bool isShieldRoom(int a_hour)
{
    return a_hour % 6 == 0;
}

bool isBoostRoom(int a_hour)
{
    return a_hour % 12 == 3;
}

bool isLucky(unsigned a_percent)
{
    return static_cast<unsigned>(GameHelper::randRange(1, 100)) <= a_percent;
}

} // namespace

std::optional<Powerup::Type> PowerupSpawns::roll(int a_hour)
{
    if (isCashRoom(a_hour)) {
        return Powerup::Type::SUPER_MAGNET;
    }
    if (isSaveMeRoom(a_hour) && isLucky(LIFE_RING_CHANCE + CHANCE_PER_LEVEL * UpgradeLevels::SAVEME_SPAWN_LEVEL)) {
        return Powerup::Type::SAVEME;
    }
    if (isShieldRoom(a_hour) && rollWithBonus(UpgradeLevels::SHIELD_SPAWN_LEVEL, _shieldSpawnChanceBoost)) {
        return Powerup::Type::SHIELD;
    }
    if (isBoostRoom(a_hour) && rollWithBonus(UpgradeLevels::BOOST_SPAWN_LEVEL, _boostSpawnChanceBoost)) {
        return Powerup::Type::BOOST;
    }
    return std::nullopt;
}

bool PowerupSpawns::rollWithBonus(unsigned a_level, unsigned& a_bonus)
{
    // At level 2 the first chance is 25 + 10 = 35 percent. A miss adds 15, which makes the next
    // one 50.
    if (isLucky(POWERUP_CHANCE + CHANCE_PER_LEVEL * a_level + a_bonus)) {
        _shieldSpawnChanceBoost = _boostSpawnChanceBoost = 0;
        return true;
    }
    a_bonus += CHANCE_PER_LEVEL * (a_level + 1);
    return false;
}

} // namespace plinkett
