#pragma once

#include "platform/PlatformName.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plinkett {

/// The fixed indexes of the objectives, named after their titles. The save's keys depend on this order.
namespace Objective {
enum Index : std::size_t {
    BEGINNER,
    ALLERGIC,
    POCKET_CHANGE,
    BRONZE_MEDALIST,
    BRAG_BRAG,
    LITTLE_BOOST,
    CHEAT_DEATH,
    COMPETITOR,
    TOUGH_GUY,
    JOGGER,
    MONEY_MONEY,
    TWEET_TWEET = MONEY_MONEY, ///< Takes that one's place on iOS.
    HEADSTART,
    HELLO_BRO,
    POWER_COLLECTOR,
    MONEY_BAGS,
    TEN_LIVES,
    ATHLETE,
    SURVIVOR,
    RUNNER,
    SUPPORTER,
    POWERHOUSE,
    FREE_PRESENTS,
    SILVER_MEDALIST,
    HEADSTART_X10,
    MARATHONER,
    SUPER_POWERS,
    WINNING_STREAK,
    FAMILY_REUNION,
    ADDICTED,
    ALMOST_THERE,
    MAXED_OUT,
    GOLD_MEDALIST,
    CHAMPION,
    COUNT
};
} // namespace Objective

/// One objective.
struct Mission
{
    using List = std::array<Mission, Objective::COUNT>;

    std::string_view name;      ///< The task.
    std::string_view shortName; ///< The title.
    std::uint32_t valueNeeded = 0;
    std::uint32_t reward = 200;
    bool isDone = false;

    static List getMissions(PlatformName a_platform);

    /// Pays nothing and shows nothing; that is `GameProgress::completeMission`.
    void complete() { isDone = true; }
};

} // namespace plinkett
