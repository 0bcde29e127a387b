#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// The 3-2-1 before play goes on.
class Countdown : public Container
{
public:
    Countdown();

    /// One frame of it, starting it if need be. True in its last frame.
    bool update();
    /// Stops it. The number that it showed last stays written for the next.
    void reset();

private:
    std::shared_ptr<TextField> _txtResumeCount;
    int _timerResumeGame = 0;
    /// That on show, or none before the first.
    int _number = -1;
};

} // namespace plinkett
