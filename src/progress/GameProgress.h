#pragma once

#include "frame/GameSettings.h"
#include "frame/TrackCategory.h"
#include "progress/Mission.h"
#include "progress/TrackScore.h"

namespace plinkett {

/// The player's progress. Everyone changes its fields directly, and calls `save` for what is to be kept.
/// The defaults are with the store's keys, in SaveKeys.h.
class GameProgress
{
public:
    static constexpr std::uint32_t CHARACTER_COUNT = 4;

    static inline std::uint32_t stars = 0;
    static inline std::uint32_t savemeGems = 0; ///< Life rings.
    static inline std::uint32_t minutesPlayedTotal = 0;
    static inline std::uint32_t scoreTotal = 0;
    static inline std::uint32_t coinsTotal = 0;
    static inline std::uint32_t headstartBasicUsed = 0;
    static inline std::uint32_t headstartSuperUsed = 0;
    static inline std::uint32_t savemeUsed = 0;
    static inline std::uint32_t level = 1;
    static inline std::uint32_t equippedChar = 0;
    static inline Mission::List missions;

    static inline bool hasLikedFacebook = false;
    static inline bool pendingHasLikedFacebook = false;
    static inline bool hasConnectedToFacebook = false;
    static inline bool hasFollowedTwitter = false;
    static inline bool pendingHasFollowedTwitter = false;
    static inline bool hasLikedGooglePlus = false;
    static inline bool pendingHasLikedGooglePlus = false;

    static inline std::int32_t winsLeftToRatebox = 5;
    static inline bool hasRated = false;
    static inline bool hasDisabledRating = false;
    static inline bool isPendingRatedPrize = false;
    static inline std::uint32_t updgradePowerupsAskedCount = 0;
    static inline bool isTutorialCompleted = false;

    // Only carried from load to save.
    static inline bool hasPostedToTwitterInMenu = false;
    static inline std::uint32_t swarmSignInAsksLeft = 3;
    static inline bool hasAllowedSwarm = false;

    // The track selection's choice, which is not stored.
    static inline TrackCategory currentTrackCategory = TrackCategory::MISSION;
    static inline unsigned currentTrackIndex = 1;

    static inline std::array<TrackScore, GameSettings::tracksMainNum> tracksMainScore;
    static inline std::array<TrackScore, GameSettings::tracksMissionNum> tracksMissionScore;

    /// Sets every field, from the store or to its default.
    static void init();
    static void save();
    /// Writes `minutesPlayedTotal` alone.
    static void savePlayTime();

    static TrackScore& getTrackScore(TrackCategory a_trackCategory, unsigned a_trackNum);
    // Of the mission tracks.
    static unsigned getTracksTotalBronzeTrophies();
    static unsigned getTracksTotalSilverTrophies();
    static unsigned getTracksTotalGoldTrophies();

    /// Drops a score that is not above 0.
    static void reportScore(std::string_view a_category, std::int32_t a_value);

    /// Books an objective's reward and the level, and tells whether the level changed. The caller saves.
    static bool completeMission(Mission& a_mission, bool a_doShowBanner = true);

    /// Pays every pending social and rating reward, saves, and gives the stars paid without those of objectives.
    static std::uint32_t reportPendingResults();

private:
    static void load();
};

} // namespace plinkett
