/*
 * Disturbs the game before each frame by sending it to the back and front, switching services on
 * and off, and emitting ad and posting events. The steps read the sounds and calls recorded during
 * the last frame, so they must run before those records are cleared. Countdowns and a queue spread
 * the consequences over later frames.
 */
#include "soak/RandomDevice.h"

#include "frame/GameHelper.h"

#include <algorithm>
#include <array>

namespace plinkett {

void RandomDevice::act()
{
    switchApplications();
    changeServices();
    sendAdEvents();
    runPostingSheet();
    if (_dice.oneIn(5000)) {
        _game.screen.pixels = _dice.pick<Point>({{1136, 640}, {1920, 1080}, {1024, 768}, {480, 320}});
        _game.screen.resized.emit();
    }
}

void RandomDevice::calmDown()
{
    // Countdowns left standing would still send the game away or back once random play resumes.
    _framesAway = _framesToLeaving = 0;
    _game.holdsAnswers = false;
    _game.activate();
}

bool RandomDevice::isAwkwardMoment()
{
    constexpr std::array<std::string_view, 2> SOUNDS{"button", "alasin"};
    // The die is rolled only if such a sound was played, and anew for each caller.
    return std::ranges::find_first_of(_game.sounds(), SOUNDS) != _game.sounds().end() && _dice.oneIn(_calm);
}

void RandomDevice::switchApplications()
{
    // A link or a service's screen usually takes the player away, though not always at once.
    const bool isLeaving = GameHelper::deactivateStopCount > 1 || !_game.calls("links.open").empty();
    if (_framesToLeaving == 0 && ((isLeaving && !_dice.oneIn(4)) || isAwkwardMoment())) {
        _framesToLeaving = _dice.between(1, 60);
    }
    // The countdown drops in the same call that sets it, so a draw of 1 leaves at once. While
    // away, a further deactivation comes about every 20 frames.
    if ((_framesToLeaving > 0 && --_framesToLeaving == 0) || _dice.oneIn(_framesAway > 0 ? 20 : _framesBetweenCalls)) {
        _game.deactivate();
        _framesAway = _dice.pick({1, 2, 30});
    }
    // A _framesAway of 1 brings the game back before the next frame. The stray activation may also
    // reach a game that is already in front.
    if ((_framesAway > 0 && --_framesAway == 0) || _dice.oneIn(3000)) {
        _game.activate();
    }
}

void RandomDevice::changeServices()
{
    if (_dice.oneIn(_game.holdsAnswers ? 150 : 200)) {
        _game.holdsAnswers = !_game.holdsAnswers;
    }
    if (_dice.oneIn(200)) {
        for (bool* works : {&_game.network.isUp, &_game.social.grantsSession, &_game.gameCenter.isPlayerKnown,
                            &_game.playGames.grantsSignIn, &_game.postingSheet.isAvailable,
                            &_game.postingSheet.hasAccount, &_game.interstitials.isCached}) {
            *works = !_dice.oneIn(5);
        }
        // This can only end a session, never start one.
        _game.social.hasSession &= !_dice.oneIn(3);
        _game.social.feedResult = _dice.pick<FeedResult>({{false, "post_id=1"}, {false, {}}, {true, ""}, {true, {}}});
    }
}

void RandomDevice::sendAdEvents()
{
    if (_dice.oneIn(500)) {
        _game.banner.events.emit(
            _dice.pick({BannerEvent::Received, BannerEvent::Clicked, BannerEvent::Dismissed, BannerEvent::Error}));
    }
    if (_dice.oneIn(500)) {
        _game.interstitials.cached.emit();
    }
}

void RandomDevice::runPostingSheet()
{
    using namespace TwitterEvent;
    if (!_game.calls("postingSheet.post").empty()) {
        _sheetEvents.push_back(TWEET_POST_CONFIRM);
        // The confirmation is queued ahead of the outcome, and at most one event goes out per
        // frame.
        _sheetEvents.push_back(_dice.pick({TWEET_POST_SUCCEED, TWEET_POST_FAILED, TWEET_POST_CANCELED}));
    }
    if (!_sheetEvents.empty() && _dice.oneIn(_game.holdsAnswers ? 200 : 10)) {
        _game.postingSheet.events.emit(_sheetEvents.front());
        _sheetEvents.pop_front();
    }
}

} // namespace plinkett
