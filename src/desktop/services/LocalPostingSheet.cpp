#include "desktop/services/LocalPostingSheet.h"

namespace plinkett {

namespace {

constexpr int FIRST_VERSION_WITH_A_SHEET = 5;
/// The system's sheet takes the player out of the game, which gets this long to show its own overlay first.
constexpr int FRAMES_BEFORE_DIALOG = 30;

} // namespace

int LocalPostingSheet::systemVersion()
{
    return FIRST_VERSION_WITH_A_SHEET;
}

void LocalPostingSheet::post(std::string_view a_message)
{
    const auto report = [this](bool a_isConfirmed) {
        events.emit(a_isConfirmed ? TwitterEvent::TWEET_POST_SUCCEED : TwitterEvent::TWEET_POST_CANCELED);
    };
    const Dialog dialog = Dialog::rehearsal("Twitter", std::string(a_message), "Tweet");
    _desk.post([this] { events.emit(TwitterEvent::TWEET_POST_CONFIRM); });
    _desk.post([this, dialog, report] { _desk.showScreen(dialog, report); }, FRAMES_BEFORE_DIALOG);
}

} // namespace plinkett
