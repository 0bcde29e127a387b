/*
 * Puts one front before two games services: init picks Play Games or Game Center by platform, and
 * from then on a non-null playServices is what sends a call down the Android path. The state
 * shared between calls sits in a Hub held by AppScope, apart from the public callbacks and the
 * pending list. An earned achievement is either unlocked at once or kept in that list, which goes
 * out with the next deliverable achievement or when a countdown ends. A successful sign-in starts
 * that countdown and update runs it down, so init has to come first and update has to be called
 * steadily.
 */
#include "progress/hub/GameHub.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"
#include "progress/hub/GooglePlayGames.h"

#include <algorithm>
#include <cctype>

namespace plinkett {

namespace {

// Counted in calls of update: set to 240, the countdown ends on the 240th call after it.
constexpr unsigned DELIVERY_DELAY_FRAMES = 240;

struct Board
{
    std::string_view reference;
    std::string_view identifier;
};

constexpr std::array<Board, 3> BOARDS{{
    {Leaderboard::HIGHSCORES, BuildSettings::LEADERBOARD_HIGHSCORES},
    {Leaderboard::HIGHSCORES_NO_SAVEME, BuildSettings::LEADERBOARD_HIGHSCORES_NO_SAVEME},
    {Leaderboard::STARS_COLLECTED, BuildSettings::LEADERBOARD_STARS_COLLECTED},
}};

/// Found by the objective's title in lower case: equal to the first word, or, where there is a second, holding
/// both, so that the titles' double blanks do not matter.
struct Achievement
{
    std::string_view reference;
    std::string_view identifier;
    std::string_view word;
    std::string_view secondWord;

    // The title must be in lower case already. A one-word entry needs the whole title, so
    // "beginner luck" does not earn "beginner", while "pocket  change" earns the entry with
    // "pocket" and "change".
    bool isEarnedBy(std::string_view a_title) const
    {
        return secondWord.empty()
                   ? a_title == word
                   : a_title.find(word) != std::string_view::npos && a_title.find(secondWord) != std::string_view::npos;
    }
};

constexpr std::array<Achievement, 5> ACHIEVEMENTS{{
    {"pkt_ach_beginner", BuildSettings::ACHIEVEMENT_BEGINNER, "beginner", ""},
    {"pkt_ach_allergic", BuildSettings::ACHIEVEMENT_ALLERGIC, "allergic", ""},
    {"pkt_ach_pocketchange", BuildSettings::ACHIEVEMENT_POCKET_CHANGE, "pocket", "change"},
    {"pkt_ach_bronzemedalist", BuildSettings::ACHIEVEMENT_BRONZE_MEDALIST, "bronze", "medalist"},
    {"pkt_ach_littleboost", BuildSettings::ACHIEVEMENT_LITTLE_BOOST, "little", "boost"},
}};

struct Hub
{
    GooglePlayGames* playServices = nullptr; ///< On Android only.
    bool isLoggedIn = false;                 ///< With Game Center.
    unsigned timerReportPendingAchievements = 0;
    Subscription answers;

    // The callbacks are static and would otherwise outlive the hub, along with whatever they
    // capture.
    ~Hub()
    {
        GameHub::gameHubInitDoneCallB = nullptr;
        GameHub::onSigningEventCallB = nullptr;
    }
};

Hub& hub()
{
    return AppScope::get<Hub>();
}

void initGameCenter(GameCenter& a_service)
{
    // Without support the init callback does not run, and the player counts as not logged in.
    if (!a_service.isSupported()) {
        return;
    }
    // Listening starts before authenticate, so that even an immediate answer is heard. The flag is
    // set before the callback, which can then rely on isLoggedIn.
    hub().answers = a_service.authenticationAnswered.listen([](bool a_isAuthenticated) {
        hub().isLoggedIn = a_isAuthenticated;
        callIfSet(GameHub::gameHubInitDoneCallB);
    });
    a_service.authenticate();
}

void initPlayServices(GooglePlayGames& a_service)
{
    // Set first, because reportPendingAchievements and the other Android paths do nothing while it
    // is null.
    hub().playServices = &a_service;
    // Has to precede init, whose own messages are dropped while the log is off.
    a_service.setLogEnabled(true);
    a_service.init();
    for (const Board& board : BOARDS) {
        a_service.addLeaderboardID(board.identifier, board.reference);
    }
    for (const Achievement& achievement : ACHIEVEMENTS) {
        a_service.addAchievementID(achievement.identifier, achievement.reference);
    }
    hub().answers = a_service.events.listen([](std::string_view a_code) {
        if (a_code == GooglePlayGames::SIGN_IN_SUCCEED) {
            // Only starts the countdown; the unlocking itself happens later, in update.
            GameHub::reportPendingAchievements();
            callIfSet(GameHub::onSigningEventCallB, true);
        } else if (a_code == GooglePlayGames::SIGN_IN_FAILED) {
            callIfSet(GameHub::onSigningEventCallB, false);
        }
    });
    // Runs without waiting for a sign-in, so the callback must not assume that the player is
    // signed in.
    callIfSet(GameHub::gameHubInitDoneCallB);
}

// The call through the member pointer is still virtual, so the device body runs where there is
// one. Elsewhere than on Android this does nothing.
void onAndroid(void (IGooglePlayGames::*a_operation)())
{
    if (hub().playServices != nullptr) {
        (hub().playServices->*a_operation)();
    }
}

void showList(void (IGooglePlayGames::*a_androidList)(), void (GameCenter::*a_iosList)())
{
    if (hub().playServices != nullptr) {
        GameHelper::keepRunningUnderServiceScreen();
        onAndroid(GameHub::isLoggedIn() ? a_androidList : &IGooglePlayGames::signIn);
    } else if (GameHub::isLoggedIn()) {
        (GameHelper::services().gameCenter.*a_iosList)();
    }
}

bool canDeliver()
{
    return GameHelper::isInternetConnection() && GameHub::isLoggedIn();
}

// Needs playServices to be set: reportAchievement returns early without it, and the countdown is
// not started without it.
void deliverPending()
{
    // The list is emptied before the first unlock, so a reference added during the loop lands in
    // the new list and leaves the iteration undisturbed.
    for (const std::string& reference : std::exchange(GameHub::pendingAchievements, {})) {
        hub().playServices->unlockAchievement(reference);
    }
}

} // namespace

void GameHub::init()
{
    hub().isLoggedIn = false;
    if (GameHelper::platform == PlatformName::Ios) {
        initGameCenter(GameHelper::services().gameCenter);
    } else if (GameHelper::platform == PlatformName::Android) {
        initPlayServices(GooglePlayGames::getInstance());
    }
}

void GameHub::update()
{
    unsigned& timer = hub().timerReportPendingAchievements;
    // The test for zero keeps the unsigned timer from wrapping round. If delivery is impossible
    // when the countdown ends, the list stays as it is until another countdown or a deliverable
    // achievement.
    if (timer > 0 && --timer == 0 && canDeliver()) {
        deliverPending();
        // Stores the list as it is now, so that delivered references do not come back with the
        // saved progress.
        GameProgress::save();
    }
}

void GameHub::onActivate()
{
    onAndroid(&IGooglePlayGames::resumeConnection);
}

void GameHub::onDeactivate()
{
    onAndroid(&IGooglePlayGames::stopConnection);
}

bool GameHub::isLoggedIn()
{
    // Android is asked afresh each time, while iOS gives the last answer that Game Center sent.
    return hub().playServices != nullptr ? hub().playServices->isSignedIn() : hub().isLoggedIn;
}

void GameHub::logIn()
{
    onAndroid(&IGooglePlayGames::signIn);
}

void GameHub::logOut()
{
    onAndroid(&IGooglePlayGames::signOut);
}

void GameHub::showLeaderboard()
{
    showList(&IGooglePlayGames::showLeaderboardsList, &GameCenter::showLeaderboards);
}

void GameHub::showAchievements()
{
    showList(&IGooglePlayGames::showAchievements, &GameCenter::showAchievements);
}

void GameHub::reportScore(std::string_view a_category, std::int32_t a_value)
{
    if (!GameHelper::isInternetConnection()) {
        return;
    }
    if (hub().playServices != nullptr) {
        hub().playServices->submitScore(a_category, a_value);
    } else if (isLoggedIn()) {
        GameHelper::services().gameCenter.reportScore(a_category, a_value);
    }
}

void GameHub::reportAchievementFromObjective(std::string_view a_missionName)
{
    std::string title(a_missionName);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::ranges::transform(title, title.begin(), [](unsigned char a_letter) { return std::tolower(a_letter); });
    const auto* achievement = std::ranges::find_if(
        ACHIEVEMENTS, [&title](const Achievement& a_achievement) { return a_achievement.isEarnedBy(title); });
    if (achievement != ACHIEVEMENTS.end()) {
        reportAchievement(achievement->reference);
    }
}

void GameHub::reportAchievement(std::string_view a_category)
{
    if (hub().playServices == nullptr) {
        return;
    }
    // Looked up before deliverPending empties the list. With "a" pending, reporting "a" sends it
    // once, through the list; reporting "b" sends "b" first and then "a".
    const bool isPending = std::ranges::find(pendingAchievements, a_category) != pendingAchievements.end();
    if (canDeliver()) {
        if (!isPending) {
            hub().playServices->unlockAchievement(a_category);
        }
        deliverPending();
    } else if (!isPending) {
        pendingAchievements.emplace_back(a_category);
    }
    GameProgress::save();
}

void GameHub::reportPendingAchievements()
{
    if (hub().playServices != nullptr) {
        // A further call during the countdown starts it again from the full delay.
        hub().timerReportPendingAchievements = DELIVERY_DELAY_FRAMES;
    }
}

} // namespace plinkett
