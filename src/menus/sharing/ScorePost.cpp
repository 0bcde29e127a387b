/*
 * Takes a score to Facebook's feed dialog, opening a session first if none is open, and completes
 * an objective when the answer counts as posted. The score is copied into each callback and no
 * scene is referred to, so a late answer still has all it needs.
 */
#include "menus/sharing/ScorePost.h"

#include "frame/GameHelper.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"
#include "progress/GameProgress.h"

namespace plinkett {

namespace {

bool isAndroid()
{
    return GameHelper::platform == PlatformName::Android;
}

Mission& objective()
{
    // A reference into the stored missions, so completing it changes the player's progress and not
    // a copy.
    return GameProgress::missions[Objective::BRAG_BRAG];
}

void onFeedDialogClosed(std::int32_t a_score, const FeedResult& a_result)
{
    // On Android an answer without parameters means "cancelled"; elsewhere only its flag does.
    const bool hasParams = a_result.params.has_value();
    // With the flag unset, an answer without parameters is thus a success off Android and a cancel
    // on it.
    if (!a_result.cancel && (hasParams || !isAndroid())) {
        GameProgress::completeMission(objective());
        logEvent("WinScreen facebook wall post succeed", {{"score", a_score}});
    } else if (hasParams || isAndroid()) {
        // A cancel off Android that brings no parameters does not get here and is not logged.
        logEvent("WinScreen facebook wall post cancelled");
    }
}

void submitFacebook(std::int32_t a_score)
{
    // Used twice: as the link of the post and as the target of its action button.
    const std::string appPageLink(isAndroid() ? BuildSettings::LINK_STORE_ANDROID : BuildSettings::LINK_STORE_IOS);
    const FeedPost post{.link = appPageLink,
                        .picture = std::string(BuildSettings::LINK_ICON),
                        .name = "I just got " + std::to_string(a_score) + " scores in Plinkett! Check it out!",
                        .caption = "Get Plinkett for FREE!",
                        .description = "",
                        .actions = {{"Get This", appPageLink}}};
    GameHelper::services().social.showFeedDialog(
        post, [a_score](const FeedResult& a_result) { onFeedDialogClosed(a_score, a_result); });
}

} // namespace

void ScorePost::share(std::int32_t a_score)
{
    logEvent("WinScreen share facebook button clicked", {{"score", a_score}});

    SocialNetwork& facebook = GameHelper::services().social;
    const auto onSessionAnswered = [a_score](bool a_isOpen) {
        // A session that did not open ends the attempt here, without an alert.
        if (a_isOpen) {
            submitFacebook(a_score);
        }
    };
    // Desktop is tested first: it completes the objective with no session, dialog or connection.
    if (GameHelper::platform == PlatformName::Desktop) {
        objective().complete();
    } else if (!GameHelper::isInternetConnection()) {
        logEvent("TrackComplete facebook button clicked, no internet");
        showOfflineAlert();
    } else if (facebook.isSessionOpen()) {
        submitFacebook(a_score);
    } else if (isAndroid()) {
        facebook.openSessionForReading(onSessionAnswered);
    } else {
        facebook.openSession(onSessionAnswered);
    }
}

} // namespace plinkett
