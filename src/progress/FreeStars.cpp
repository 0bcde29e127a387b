/*
 * Turns visits to social pages, the Facebook connection and the rating into stars, with all state
 * held in `GameProgress`. A visit sets a pending mark; a later pay call swaps that mark for the
 * paid flag and adds the stars. The mission check reads the paid flags, so it belongs after the
 * payments.
 */
#include "progress/FreeStars.h"

#include "frame/GameHelper.h"
#include "platform/BuildSettings.h"
#include "progress/GameProgress.h"

#include <algorithm>

namespace plinkett {

namespace {

struct Reward
{
    // These can be plain pointers, even in a constexpr table, because the fields are static
    // members.
    bool* isPending;
    bool* isPaid;
    std::string_view link;
};

/// By `SocialPage`.
constexpr std::array<Reward, 3> PAGES{{
    {&GameProgress::pendingHasLikedFacebook, &GameProgress::hasLikedFacebook, BuildSettings::LINK_FACEBOOK_PAGE},
    {&GameProgress::pendingHasFollowedTwitter, &GameProgress::hasFollowedTwitter, BuildSettings::LINK_TWITTER_PAGE},
    {&GameProgress::pendingHasLikedGooglePlus, &GameProgress::hasLikedGooglePlus, BuildSettings::LINK_GOOGLE_PLUS_PAGE},
}};

const Reward& rewardOf(SocialPage a_page)
{
    // The enum value is the row number, so both orders must match; a value past the table throws.
    return PAGES.at(static_cast<std::size_t>(a_page));
}

bool payIfPending(bool& a_isPending, bool& a_isPaid, std::uint32_t a_stars)
{
    // Reading and clearing the mark in one step makes a second call pay nothing.
    if (!std::exchange(a_isPending, false)) {
        return false;
    }
    a_isPaid = true;
    GameProgress::stars += a_stars;
    return true;
}

} // namespace

bool FreeStars::isPaid(SocialPage a_page)
{
    return *rewardOf(a_page).isPaid;
}

void FreeStars::visit(SocialPage a_page)
{
    if (!isPaid(a_page)) {
        *rewardOf(a_page).isPending = true;
        // Saved before the page opens, since the process may end while the player is away.
        GameProgress::save();
    }
    openLink(rewardOf(a_page).link);
}

std::optional<SocialPage> FreeStars::payFirstPending(std::initializer_list<SocialPage> a_order)
{
    for (const SocialPage page : a_order) {
        if (payIfPending(*rewardOf(page).isPending, *rewardOf(page).isPaid, SOCIAL_REWARD)) {
            if (page == SocialPage::Facebook) {
                GameProgress::completeMission(GameProgress::missions[Objective::SUPPORTER]);
            }
            return page;
        }
    }
    return std::nullopt;
}

bool FreeStars::payConnection()
{
    // The first call finds false and pays 500; later ones find true and stop here.
    if (std::exchange(GameProgress::hasConnectedToFacebook, true)) {
        return false;
    }
    GameProgress::stars += SOCIAL_REWARD;
    return true;
}

bool FreeStars::payPendingRating()
{
    return payIfPending(GameProgress::isPendingRatedPrize, GameProgress::hasRated, RATING_REWARD);
}

bool FreeStars::checkIfFreeCoinsMissionIsDone()
{
    const bool areAllPaid = GameProgress::hasConnectedToFacebook &&
                            std::ranges::all_of(PAGES, [](const Reward& a_reward) { return *a_reward.isPaid; });
    if (areAllPaid) {
        GameProgress::completeMission(GameProgress::missions[Objective::FREE_PRESENTS]);
    }
    return areAllPaid;
}

} // namespace plinkett
