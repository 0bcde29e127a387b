/*
 * Plays a list of pictures by moving a fractional playhead, counted in frames, and showing the
 * frame it falls in.
 */
#include "engine/display/Clip.h"

#include <cmath>

namespace plinkett {

// The base is built before the members, so the first frame is read before the list is moved away.
// An empty list throws from at().
Clip::Clip(FrameList a_frames, double a_framesPerSecond)
    : Image(*a_frames.at(0)), _frames(std::move(a_frames)), _framesPerSecond(a_framesPerSecond)
{}

void Clip::setCurrentFrame(std::size_t a_index)
{
    showFrame(a_index);
    _playhead = static_cast<double>(_currentFrame);
}

void Clip::stop()
{
    pause();
    setCurrentFrame(0);
}

void Clip::advance(double a_seconds)
{
    const auto length = static_cast<double>(_frames.size());
    if (!_isPlaying || _playhead >= length) {
        return;
    }
    _playhead += a_seconds * _framesPerSecond;
    const bool hasEnded = _playhead + TIME_TOLERANCE >= length;
    if (hasEnded) {
        // With 4 frames, a playhead of 4.5 wraps to 0.5 when looping. Otherwise it parks at 4,
        // where the index is clamped to the last frame and further calls return early.
        _playhead = _isLooping ? std::fmod(std::max(_playhead, length), length) : length;
    }
    showFrame(static_cast<std::size_t>(_playhead + TIME_TOLERANCE));
    if (hasEnded) {
        // Emitted last, when the new frame is already in place, and once a call however many loops
        // the step covered.
        completed.emit();
    }
}

void Clip::showFrame(std::size_t a_index)
{
    _currentFrame = std::min(a_index, _frames.size() - 1);
    setPicture(*_frames[_currentFrame]);
}

} // namespace plinkett
