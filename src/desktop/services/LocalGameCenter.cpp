/*
 * Answers a sign-in with success through the desk, once when it is asked for and again whenever
 * the application reports its activation.
 */
#include "desktop/services/LocalGameCenter.h"

namespace plinkett {

void LocalGameCenter::authenticate()
{
    _returns = _application.activated.listen([this] { postAnswer(); });
    postAnswer();
}

void LocalGameCenter::reportScore(std::string_view a_leaderboard, std::int32_t a_score)
{
    _records.submitScore(a_leaderboard, a_score);
}

void LocalGameCenter::postAnswer()
{
    _desk.post([this] {
        // Set before the signal, so that its listeners already find the player signed in.
        _isAuthenticated = true;
        authenticationAnswered.emit(true);
    });
}

} // namespace plinkett
