#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace plinkett {

enum class SocialPage { Facebook, Twitter, GooglePlus };

/// The rules of the rewards for social pages, the Facebook connection and the rating. The game cannot see a visit,
/// so it marks the reward as pending when it opens the page, and pays when the player is back. Paying saves nothing.
class FreeStars
{
public:
    static constexpr std::uint32_t SOCIAL_REWARD = 500;
    static constexpr std::uint32_t RATING_REWARD = 1000;

    static bool isPaid(SocialPage a_page);
    /// Opens the page; before that, a reward that is still to be had is marked pending and saved.
    static void visit(SocialPage a_page);

    /// Pays one reward at most, and tells which. The Facebook page's also completes its objective.
    static std::optional<SocialPage> payFirstPending(std::initializer_list<SocialPage> a_order);
    /// False when it was paid before.
    static bool payConnection();
    /// False when none is pending.
    static bool payPendingRating();

    /// Whether all four social rewards are paid; if so, their objective is completed.
    static bool checkIfFreeCoinsMissionIsDone();
};

} // namespace plinkett
