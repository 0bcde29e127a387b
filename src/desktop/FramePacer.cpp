#include "desktop/FramePacer.h"

#include "frame/GameSettings.h"

#include <cmath>
#include <utility>

namespace plinkett {

namespace {

/// The part of a frame by which a display may miss 60 Hz and still get one frame for each refresh.
constexpr double SNAP = 0.003;
constexpr double DUE_AT = 0.5;

} // namespace

void FramePacer::restart(double a_now)
{
    _lastTime = a_now;
    _owed = 1;
    _wasFrameDue = false;
}

int FramePacer::takeDueFrames(double a_now, Backlog a_backlog)
{
    _owed += (a_now - std::exchange(_lastTime, a_now)) * FRAME_RATE;
    const double dueNow = std::min<double>(_owed, MAX_FRAMES_AT_ONCE);
    if (a_backlog == Backlog::Forget) {
        _owed = dueNow;
    }
    const int frames = static_cast<int>(std::floor(dueNow + DUE_AT));
    _owed -= frames;

    // Frame upon frame with no wait between them means that the display sets the pace. Its drift is forgiven, as it
    // would otherwise add up to a doubled or a missing frame every few seconds.
    if (std::exchange(_wasFrameDue, frames > 0) && frames > 0) {
        _owed -= std::clamp(_owed, -SNAP, SNAP);
    }
    return frames;
}

double FramePacer::secondsToNextFrame() const
{
    return (DUE_AT - _owed) * FRAME_SECONDS;
}

} // namespace plinkett
