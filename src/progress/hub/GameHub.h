#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkett {

namespace Leaderboard {
constexpr std::string_view HIGHSCORES = "pkt_highscores";
constexpr std::string_view HIGHSCORES_NO_SAVEME = "pkt_highscoresnosaveme";
constexpr std::string_view STARS_COLLECTED = "pkt_starscollected";
} // namespace Leaderboard

/// The one front of the two games services. Achievements exist on Android only.
class GameHub
{
public:
    /// References not yet delivered, oldest first. Saved with the progress.
    static inline std::vector<std::string> pendingAchievements;
    /// Runs each time the service reports that it is ready.
    static inline Callback gameHubInitDoneCallB;
    /// Runs after each Android sign-in, with its result.
    static inline std::function<void(bool)> onSigningEventCallB;

    static void init();
    static void update();
    static void onActivate();
    static void onDeactivate();

    static bool isLoggedIn();
    static void logIn();
    static void logOut();

    /// On Android these two start a sign-in instead when the player is not signed in.
    static void showLeaderboard();
    static void showAchievements();

    /// Dropped while offline.
    static void reportScore(std::string_view a_category, std::int32_t a_value);
    static void reportAchievementFromObjective(std::string_view a_missionName);
    /// Delivers it with all that are pending, or adds it to them; and saves.
    static void reportAchievement(std::string_view a_category);
    /// Tries to deliver the pending list a few seconds from now.
    static void reportPendingAchievements();
};

} // namespace plinkett
