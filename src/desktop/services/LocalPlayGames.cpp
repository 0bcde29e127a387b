/*
 * Carries out the extension's calls by their names. Only "isSignedIn" answers through the returned
 * value; the others return false whether or not they did anything, and the outcome of a sign-in
 * comes through `status`. While nobody is signed in, calls other than "isSignedIn" and "signIn"
 * are dropped without a word.
 */
#include "desktop/services/LocalPlayGames.h"

#include "progress/hub/GooglePlayGames.h"

namespace plinkett {

bool LocalPlayGames::call(std::string_view a_name, const std::vector<Argument>& a_arguments)
{
    if (a_name == "isSignedIn") {
        return _isSignedIn.get();
    }
    if (a_name == "signIn") {
        _desk.showScreen({.title = "Games service",
                          .text = "Sign in as the local player?\n\n"
                                  "Your best scores and achievements are then kept on this computer. Nothing is sent.",
                          .confirmLabel = "Sign in",
                          .canCancel = true},
                         [this](bool a_isConfirmed) { finishSignIn(a_isConfirmed); });
    } else if (_isSignedIn.get()) {
        callSignedIn(a_name, a_arguments);
    }
    return false;
}

void LocalPlayGames::callSignedIn(std::string_view a_name, const std::vector<Argument>& a_arguments)
{
    // "stopConnection" and "resumeConnection" find no connection to work on.
    if (a_name == "init") {
        // The report of this silent sign-in is what delivers the achievements that were earned offline.
        _desk.post([this] { finishSignIn(true); });
    } else if (a_name == "signOut") {
        // Unlike a sign-in, this emits no status.
        _isSignedIn.set(false);
    } else if (a_name == "submitScore") {
        // The score comes as a double and loses any fraction: 1200.7 is submitted as 1200. A
        // missing argument, or one of another type, throws.
        _records.submitScore(std::get<std::string>(a_arguments.at(0)),
                             static_cast<std::int64_t>(std::get<double>(a_arguments.at(1))));
    } else if (a_name == "unlockAchievement") {
        _records.unlock(std::get<std::string>(a_arguments.at(0)));
    } else if (a_name == "showLeaderboardsList") {
        _desk.showScreen(_records.leaderboards());
    } else if (a_name == "showAchievements") {
        _desk.showScreen(_records.achievements());
    }
}

void LocalPlayGames::finishSignIn(bool a_hasSucceeded)
{
    // Stored before the report, so that a listener that submits a score at once is not turned away
    // as signed out.
    _isSignedIn.set(a_hasSucceeded);
    status.emit(a_hasSucceeded ? GooglePlayGames::SIGN_IN_SUCCEED : GooglePlayGames::SIGN_IN_FAILED, "");
}

} // namespace plinkett
