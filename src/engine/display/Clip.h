#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/texture/TextureAtlas.h"

namespace plinkett {

/// A frame animation. It starts out playing and looping, but moves only while it is on a `Clock`; off a clock
/// it serves as a picture with several states.
class Clip : public Image, public Animatable
{
public:
    /// Each time the last frame has been shown for its full time.
    Signal<> completed;

    explicit Clip(FrameList a_frames, double a_framesPerSecond = 30);

    std::size_t currentFrame() const { return _currentFrame; }
    /// An index past the end means the last frame.
    void setCurrentFrame(std::size_t a_index);

    void setLooping(bool a_isLooping) { _isLooping = a_isLooping; }
    void play() { _isPlaying = true; }
    void pause() { _isPlaying = false; }
    /// Pauses at the first frame.
    void stop();

    void advance(double a_seconds) override;

private:
    void showFrame(std::size_t a_index);

    FrameList _frames;
    double _framesPerSecond;
    double _playhead = 0; ///< In frames.
    std::size_t _currentFrame = 0;
    bool _isLooping = true;
    bool _isPlaying = true;
};

} // namespace plinkett
