#pragma once

#include "progress/UpgradeNames.h"

#include <array>
#include <cstdint>
#include <map>

namespace plinkett {

/// What the shop sells and the run reads back. `GameProgress` loads and saves the levels and the unlock flags.
struct UpgradeLevels
{
    static constexpr std::uint32_t MAX_LEVEL = 5;

    static inline std::uint32_t COIN_VALUE_LEVEL = 0;
    static inline std::uint32_t COIN_COUNT_LEVEL = 0;
    static inline std::uint32_t SHIELD_DURATION_LEVEL = 0;
    static inline std::uint32_t STARMAGNET_LEVEL = 0;
    static inline std::uint32_t BOOST_DISTANCE_LEVEL = 0;
    static inline std::uint32_t SHIELD_SPAWN_LEVEL = 0;
    static inline std::uint32_t BOOST_SPAWN_LEVEL = 0;
    static inline std::uint32_t HEADSTART_DISTANCE_LEVEL = 0;
    static inline std::uint32_t SAVEME_LEVEL = 0;
    static inline std::uint32_t SAVEME_SPAWN_LEVEL = 0;

    static constexpr std::uint32_t HEADSTART_BASIC_COST = 1000;
    static constexpr std::uint32_t HEADSTART_SUPER_COST = 1500;

    // These names run one higher than the characters' numbers; character 0 is free.
    static constexpr std::uint32_t CHAR2_PRICE = 15000;
    static constexpr std::uint32_t CHAR3_PRICE = 20000;
    static constexpr std::uint32_t CHAR4_PRICE = 25000;
    static inline bool CHAR2_UNLOCKED = false;
    static inline bool CHAR3_UNLOCKED = false;
    static inline bool CHAR4_UNLOCKED = false;

    struct Upgrade
    {
        std::string_view name;
        std::uint32_t* level;
        std::string_view storeKey;
    };

    static constexpr std::array<Upgrade, 10> UPGRADES{{
        {UpgradeNames::COIN_VALUE, &COIN_VALUE_LEVEL, "starValueLevel"},
        {UpgradeNames::COIN_SPAWN, &COIN_COUNT_LEVEL, "starSpawnLevel"},
        {UpgradeNames::SHIELD, &SHIELD_DURATION_LEVEL, "shieldDurationLevel"},
        {UpgradeNames::STARMAGNET, &STARMAGNET_LEVEL, "starMagnetLevel"},
        {UpgradeNames::BOOST, &BOOST_DISTANCE_LEVEL, "boostDistanceLevel"},
        {UpgradeNames::SHIELD_SPAWN, &SHIELD_SPAWN_LEVEL, "shieldSpawnLevel"},
        {UpgradeNames::BOOST_SPAWN, &BOOST_SPAWN_LEVEL, "boostSpawnLevel"},
        {UpgradeNames::HEADSTART, &HEADSTART_DISTANCE_LEVEL, "headstartDistanceLevel"},
        {UpgradeNames::SAVEME, &SAVEME_LEVEL, "savemeLevel"},
        {UpgradeNames::SAVEME_SPAWN, &SAVEME_SPAWN_LEVEL, "savemeSpawnLevel"},
    }};

    /// The live level of a key of `UpgradeNames`; null for any other text.
    static std::uint32_t* findLevel(std::string_view a_name);
    /// 0 at the top level, and for a text that is no key.
    static std::uint32_t getNextUpgradePrice(std::string_view a_name);
    /// Stars in each row of a star field.
    static std::uint32_t getCoinCount();
    static std::map<std::string_view, std::uint32_t> getPowerupLevels();
};

} // namespace plinkett
