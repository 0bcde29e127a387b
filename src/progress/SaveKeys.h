/*
 * Ties each persistent field to its store key and its default in one list, which `GameProgress`
 * walks with one visitor to load and another to save. The visitor gets the field by reference, so
 * loading can write straight into it. A field missing here is neither loaded nor saved. Changing a
 * key cuts existing saves off from their value: the next load finds nothing under the new key and
 * takes the default.
 */
#pragma once

#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "progress/hub/GameHub.h"

#include <span>
#include <string>

namespace plinkett {

// Shared with `GameProgress::savePlayTime`, which writes this key alone; both must name the same
// entry.
constexpr const char* PLAY_TIME_KEY = "minutesPlayedTotal";

/// Calls `a_visit(key, field, default)` for every key of the store, so that loading and saving cannot disagree.
template <class Visitor>
void forEachSaveKey(Visitor a_visit)
{
    const auto visitTracks = [&a_visit](const std::string& a_category, std::span<TrackScore> a_tracks) {
        for (std::size_t i = 0; i < a_tracks.size(); ++i) {
            // Keys count from 1 while the array counts from 0: the first main track's score is
            // kept under "trackMain1Highscore".
            const std::string prefix = a_category + std::to_string(i + 1);
            // The default must have exactly the field's type, hence `0U`: the visitors deduce one
            // type from both arguments, and a plain `0` would not compile.
            a_visit(prefix + "Highscore", a_tracks[i].highscore, 0U);
            a_visit(prefix + "HighscoreNoSaveMe", a_tracks[i].highscoreNoSaveMe, 0U);
            a_visit(prefix + "Stars", a_tracks[i].stars, 0U);
            a_visit(prefix + "HasBronzeTrophy", a_tracks[i].hasBronzeTrophy, false);
            a_visit(prefix + "HasSilverTrophy", a_tracks[i].hasSilverTrophy, false);
            a_visit(prefix + "HasGoldTrophy", a_tracks[i].hasGoldTrophy, false);
        }
    };
    visitTracks("trackMain", GameProgress::tracksMainScore);
    visitTracks("trackMission", GameProgress::tracksMissionScore);

    for (std::size_t i = 0; i < GameProgress::missions.size(); ++i) {
        // The key comes from the position, so index 0 is "mission1IsDone". Reordering the
        // objectives would hand a stored flag to a different one.
        a_visit("mission" + std::to_string(i + 1) + "IsDone", GameProgress::missions[i].isDone, false);
    }
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        // Visits the level itself through the table's pointer, so a new row in `UPGRADES` is
        // loaded and saved without a change here.
        a_visit(std::string(upgrade.storeKey), *upgrade.level, 0U);
    }

    a_visit("stars", GameProgress::stars, 0U);
    a_visit("savemeGems", GameProgress::savemeGems, 0U);
    a_visit(PLAY_TIME_KEY, GameProgress::minutesPlayedTotal, 0U);
    a_visit("scoreTotal", GameProgress::scoreTotal, 0U);
    a_visit("coinsTotal", GameProgress::coinsTotal, 0U);
    a_visit("headstartBasicUsed", GameProgress::headstartBasicUsed, 0U);
    a_visit("headstartSuperUsed", GameProgress::headstartSuperUsed, 0U);
    a_visit("savemeUsed", GameProgress::savemeUsed, 0U);
    a_visit("hasLikedFacebook", GameProgress::hasLikedFacebook, false);
    a_visit("pendingHasLikedFacebook", GameProgress::pendingHasLikedFacebook, false);
    a_visit("hasConnectedToFacebook", GameProgress::hasConnectedToFacebook, false);
    a_visit("hasFollowedTwitter", GameProgress::hasFollowedTwitter, false);
    a_visit("pendingHasFollowedTwitter", GameProgress::pendingHasFollowedTwitter, false);
    a_visit("hasLikedGooglePlus", GameProgress::hasLikedGooglePlus, false);
    a_visit("pendingHasLikedGooglePlus", GameProgress::pendingHasLikedGooglePlus, false);
    a_visit("hasPostedToTwitterInMenu", GameProgress::hasPostedToTwitterInMenu, false);
    a_visit("equippedChar", GameProgress::equippedChar, 0U);
    a_visit("char2Unlocked", UpgradeLevels::CHAR2_UNLOCKED, false);
    a_visit("char3Unlocked", UpgradeLevels::CHAR3_UNLOCKED, false);
    a_visit("char4Unlocked", UpgradeLevels::CHAR4_UNLOCKED, false);
    // A signed field, so its default is a plain `5`.
    a_visit("winsLeftToRatebox", GameProgress::winsLeftToRatebox, 5);
    a_visit("hasRated", GameProgress::hasRated, false);
    a_visit("hasDisabledRating", GameProgress::hasDisabledRating, false);
    a_visit("updgradePowerupsAskedCount", GameProgress::updgradePowerupsAskedCount, 0U);
    a_visit("isPendingRatedPrize", GameProgress::isPendingRatedPrize, false);
    // Starts at 1, which is what `completeMission` works out for fewer than three finished
    // objectives.
    a_visit("level", GameProgress::level, 1U);
    a_visit("isTutorialCompleted", GameProgress::isTutorialCompleted, false);
    // The one list among the values; the rest are numbers and flags.
    a_visit("pendingAchievements", GameHub::pendingAchievements, std::vector<std::string>());
    a_visit("swarmSignInAsksLeft", GameProgress::swarmSignInAsksLeft, 3U);
    a_visit("hasAllowedSwarm", GameProgress::hasAllowedSwarm, false);
}

} // namespace plinkett
