#pragma once

namespace plinkett {

/// Turns real time into 60 logic frames a second, whatever the display does. Times are seconds on a steady clock.
class FramePacer
{
public:
    static constexpr int MAX_FRAMES_AT_ONCE = 4;

    /// What becomes of the frames of a stall beyond that many.
    enum class Backlog { Forget, MakeUp };

    /// Forgets the time that has passed, after a stop or a dialog. One frame is due at once.
    void restart(double a_now);
    /// The frames to run before the next picture; none when it is too early.
    int takeDueFrames(double a_now, Backlog a_backlog = Backlog::Forget);
    /// As of the last `takeDueFrames`.
    double secondsToNextFrame() const;

private:
    double _lastTime = 0;
    /// In frames. The nearest whole number is due, so that half a frame of jitter either way changes nothing.
    double _owed = 0;
    bool _wasFrameDue = false;
};

} // namespace plinkett
