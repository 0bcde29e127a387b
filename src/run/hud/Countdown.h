#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// The 3-2-1 before play goes on. Its number is on the scene only while it counts, and goes on top when it starts,
/// so that nothing shown since covers it.
class Countdown
{
public:
    explicit Countdown(Container& a_scene);

    /// One frame of it, starting it if need be. True in its last frame.
    bool update();
    /// Has the next frame start it again from 3. A number still on the scene stays where it stands.
    void startOver() { _timerResumeGame = 0; }
    /// Stops it, and takes the number off the scene. The number that it showed last stays written for the next.
    void reset();

private:
    Container& _scene;
    std::shared_ptr<TextField> _txtResumeCount;
    int _timerResumeGame = 0;
    /// That on show, or none before the first.
    int _number = -1;
};

} // namespace plinkett
