#pragma once

#include "progress/UpgradeLevels.h"

namespace plinkett {

/// How the shop presents one upgrade.
struct UpgradeItem
{
    /// What the next level brings, by the level now.
    using Texts = std::array<std::string_view, UpgradeLevels::MAX_LEVEL>;

    std::string_view key;
    std::string_view title;
    std::string_view meterColor;
    Texts powerupTexts;
    std::string_view eventPrefix;
    /// The analytics' two irregularities: another prefix for "No Cash", and a "clicked" ahead of it.
    std::string_view noCashPrefix = eventPrefix;
    bool logsClickWithoutCash = false;

    static constexpr Texts atEveryLevel(std::string_view a_text)
    {
        Texts texts;
        texts.fill(a_text);
        return texts;
    }

    std::uint32_t& level() const { return *UpgradeLevels::findLevel(key); }
    std::uint32_t price() const { return UpgradeLevels::getNextUpgradePrice(key); }

    std::string_view getPowerupInfoText() const
    {
        return level() < powerupTexts.size() ? powerupTexts[level()] : "FULLY  UPGRADED!";
    }
};

} // namespace plinkett
