/*
 * Turns session and feed requests into yes-or-no dialogs on the desk and hands the player's choice
 * to the caller's answer. The call returns before that answer, which comes when the desk runs the
 * task.
 */
#include "desktop/services/LocalSocialNetwork.h"

namespace plinkett {

void LocalSocialNetwork::openSession(SessionAnswer a_answer)
{
    _desk.showScreen(Dialog::rehearsal("Facebook", "Connect Plinkett to Facebook?", "Connect"),
                     [this, answer = std::move(a_answer)](bool a_isConfirmed) {
                         // Stored before the answer, so a caller that asks `isSessionOpen` from
                         // inside it sees the new state.
                         _hasSession.set(a_isConfirmed);
                         callIfSet(answer, a_isConfirmed);
                     });
}

void LocalSocialNetwork::showFeedDialog(const FeedPost& a_post, FeedAnswer a_answer)
{
    std::string text;
    for (const std::string& line : {a_post.name, a_post.caption, a_post.description, a_post.link}) {
        // A break goes only between two filled lines, so empty fields leave no blank ones.
        text.append(text.empty() || line.empty() ? "" : "\n").append(line);
    }
    _desk.showScreen(Dialog::rehearsal("Facebook", text, "Post"), [answer = std::move(a_answer)](bool a_isConfirmed) {
        // The callers heed neither a post nor a cancellation that comes without parameters.
        callIfSet(answer, FeedResult{.cancel = !a_isConfirmed, .params = a_isConfirmed ? "posted" : "cancelled"});
    });
}

} // namespace plinkett
