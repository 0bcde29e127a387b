/*
 * Fixed texts by which upgrades are looked up; `UpgradeLevels::findLevel` compares them exactly,
 * including case.
 */
#pragma once

#include <string_view>

namespace plinkett {

/// The keys of the ten upgrades.
struct UpgradeNames
{
    static constexpr std::string_view COIN_VALUE = "starValue";
    static constexpr std::string_view COIN_SPAWN = "starSpawn";
    static constexpr std::string_view SHIELD = "shieldDuration";
    static constexpr std::string_view STARMAGNET = "starMagnet";
    static constexpr std::string_view BOOST = "boostDistance";
    static constexpr std::string_view SHIELD_SPAWN = "shieldSpawn";
    static constexpr std::string_view BOOST_SPAWN = "boostSpawn";
    // Not the text used in the save: this upgrade's level is stored under
    // "headstartDistanceLevel", the `storeKey` of its row in `UPGRADES`.
    static constexpr std::string_view HEADSTART = "headStart";
    static constexpr std::string_view SAVEME = "saveMe";
    static constexpr std::string_view SAVEME_SPAWN = "saveMeSpawn";
};

} // namespace plinkett
