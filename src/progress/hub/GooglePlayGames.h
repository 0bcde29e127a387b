#pragma once

#include "engine/core/Signal.h"
#include "progress/hub/IGooglePlayGames.h"

namespace plinkett {

/// The one adapter. This class is its default body, which does nothing; where the platform has the native
/// extension, `getInstance` gives the device body.
class GooglePlayGames : public IGooglePlayGames
{
public:
    static constexpr std::string_view SIGN_IN_SUCCEED = "SIGN_IN_SUCCEED";
    static constexpr std::string_view SIGN_IN_FAILED = "SIGN_IN_FAILED";

    /// The native side's status codes.
    Signal<std::string_view> events;

    static GooglePlayGames& getInstance();
    static bool isSupported();

    /// Throws once the instance exists.
    GooglePlayGames();

    bool logEnabled() const override { return _logEnabled; }
    void setLogEnabled(bool a_isEnabled) override { _logEnabled = a_isEnabled; }
    void init() override { log("Not supported in this platform."); }
    void signIn() override {}
    void signOut() override {}
    bool isSignedIn() override { return false; }
    void stopConnection() override {}
    void resumeConnection() override {}
    void addLeaderboardID(std::string_view /*a_leaderboardID*/, std::string_view /*a_refName*/) override {}
    void showLeaderboardsList() override {}
    void submitScore(std::string_view /*a_leaderboardName*/, double /*a_score*/) override {}
    void addAchievementID(std::string_view /*a_achievementID*/, std::string_view /*a_refName*/) override {}
    void showAchievements() override {}
    void unlockAchievement(std::string_view /*a_achievementName*/) override {}

protected:
    void log(std::string_view a_message) const;

private:
    bool _logEnabled = false;
};

} // namespace plinkett
