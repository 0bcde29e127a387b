#pragma once

#include <string_view>

namespace plinkett {

/// The games service of Android. The game names leaderboards and achievements by its own references, and
/// registers the service's identifier for each.
class IGooglePlayGames
{
public:
    virtual ~IGooglePlayGames() = default;

    /// Whether diagnostic lines are printed.
    virtual bool logEnabled() const = 0;
    virtual void setLogEnabled(bool a_isEnabled) = 0;
    virtual void init() = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() = 0;
    virtual void stopConnection() = 0;
    virtual void resumeConnection() = 0;
    virtual void addLeaderboardID(std::string_view a_leaderboardID, std::string_view a_refName) = 0;
    virtual void showLeaderboardsList() = 0;
    virtual void submitScore(std::string_view a_leaderboardName, double a_score) = 0;
    virtual void addAchievementID(std::string_view a_achievementID, std::string_view a_refName) = 0;
    virtual void showAchievements() = 0;
    virtual void unlockAchievement(std::string_view a_achievementName) = 0;
};

} // namespace plinkett
