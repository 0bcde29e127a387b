/*
 * Sends a score to the tweet sheet once three checks have passed: support, a connection and a
 * logged-in account. The caller follows the attempt through the callbacks in `Progress`, and a
 * failed check calls none of them. From `post` on, the sheet's events drive the rest: a confirm
 * event reports that the sheet is up, and whatever follows ends the attempt.
 */
#include "menus/sharing/ScoreTweet.h"

#include "engine/core/AppScope.h"
#include "engine/core/Log.h"
#include "frame/GameHelper.h"
#include "frame/Twitter.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

// Kept in `AppScope` and not in a screen, so the subscription does not hang on the screen that
// asked for the tweet. There is one slot, which each new post fills again.
struct PendingTweet
{
    Subscription sheetEvents;
};

void logTweetEvent(std::string_view a_suffix, const AnalyticsParameters& a_parameters = {})
{
    logEvent(std::string("WinScreen share twitter button clicked").append(a_suffix), a_parameters);
}

void onSheetEvent(std::string_view a_event, std::int32_t a_score, const ScoreTweet::Progress& a_progress)
{
    // The one event that does not end the attempt, so the subscription stays for the outcome.
    if (a_event == TwitterEvent::TWEET_POST_CONFIRM) {
        a_progress.onSheetShown();
        logTweetEvent(", confirm window");
        return;
    }
    AppScope::get<PendingTweet>().sheetEvents.cancel();
    a_progress.onEnded();
    if (a_event == TwitterEvent::TWEET_POST_SUCCEED) {
        logTweetEvent(", post succeed", {{"score", a_score}});
        GameProgress::completeMission(GameProgress::missions[Objective::TWEET_TWEET]);
    } else {
        // Whatever is neither a confirm, a success nor a failure is logged as cancelled.
        logTweetEvent(a_event == TwitterEvent::TWEET_POST_FAILED ? ", post failed" : ", cancelled");
    }
}

void post(std::int32_t a_score, const ScoreTweet::Progress& a_progress)
{
    a_progress.onPosting();
    // Listening starts before the post is made, so that an event raised during the call is not
    // missed.
    AppScope::get<PendingTweet>().sheetEvents = Twitter::eventDispatcher().listen(
        [a_score, a_progress](std::string_view a_event) { onSheetEvent(a_event, a_score, a_progress); });
    Twitter::post("I just got " + std::to_string(a_score) +
                  " scores in @Plinkett! Beat that! #iphone: " + std::string(BuildSettings::LINK_STORE_SHORT_IOS) +
                  " and #android: " + std::string(BuildSettings::LINK_STORE_SHORT_ANDROID));
}

} // namespace

void ScoreTweet::share(std::int32_t a_score, const Progress& a_progress)
{
    logTweetEvent("", {{"score", a_score}});
    debugLine("iOS version: " + std::to_string(Twitter::iosVersion()));
    if (!Twitter::isSupported()) {
        // Desktop is looked at only where tweets are not supported. It completes the objective
        // without a post.
        if (GameHelper::platform == PlatformName::Desktop) {
            GameProgress::missions[Objective::TWEET_TWEET].complete();
        } else {
            logTweetEvent(", not supported, has iOS 4.3 or lower");
            GameHelper::services().alerts.show("Twitter is only supported in iOS 5 or higher.", std::nullopt);
        }
    } else if (!GameHelper::isInternetConnection()) {
        logTweetEvent(", no internet");
        showOfflineAlert();
    } else if (!Twitter::isLoggedIn()) {
        logTweetEvent(", not logged in to twitter");
        showAlert("You need to be logged in to send a tweet! Go Homescreen > Settings > Twitter > Add Account");
    } else {
        post(a_score, a_progress);
    }
}

} // namespace plinkett
