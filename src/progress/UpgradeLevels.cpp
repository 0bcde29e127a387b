/*
 * Looks up upgrade levels by name and turns them into prices and star counts. The levels are
 * static fields reached through the pointers in `UPGRADES`, so each call sees their current
 * values.
 */
#include "progress/UpgradeLevels.h"

#include <algorithm>

namespace plinkett {

std::uint32_t* UpgradeLevels::findLevel(std::string_view a_name)
{
    const auto* upgrade = std::ranges::find(UPGRADES, a_name, &Upgrade::name);
    return upgrade != UPGRADES.end() ? upgrade->level : nullptr;
}

std::uint32_t UpgradeLevels::getNextUpgradePrice(std::string_view a_name)
{
    // Indexed by the level held now: going from 0 to 1 costs 100, from 4 to 5 costs 14500.
    constexpr std::array<std::uint32_t, MAX_LEVEL> PRICES{100, 1000, 4800, 9600, 14500};
    const std::uint32_t* level = findLevel(a_name);
    return level != nullptr && *level < MAX_LEVEL ? PRICES[*level] : 0;
}

std::uint32_t UpgradeLevels::getCoinCount()
{
    // One entry more than the prices, as level 5 has a count too.
    constexpr std::array<std::uint32_t, MAX_LEVEL + 1> COUNTS{10, 12, 14, 16, 18, 20};
    return COUNTS[COIN_COUNT_LEVEL <= MAX_LEVEL ? COIN_COUNT_LEVEL : 0];
}

std::map<std::string_view, std::uint32_t> UpgradeLevels::getPowerupLevels()
{
    std::map<std::string_view, std::uint32_t> levels;
    for (const Upgrade& upgrade : UPGRADES) {
        levels[upgrade.name] = *upgrade.level;
    }
    return levels;
}

} // namespace plinkett
