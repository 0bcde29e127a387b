#pragma once

#include "engine/core/Signal.h"

namespace plinkett {

/// The running process as the system sees it.
class Application
{
public:
    Signal<> activated;
    Signal<> deactivated;
    /// A box of the game's own has come over it: the game stays active, but the player cannot play under the box.
    Signal<> interrupted;

    virtual ~Application() = default;

    /// Since the process started, time away included.
    virtual double milliseconds() const = 0;
    /// Lets other applications' music go on, and follows the device's mute switch.
    virtual void useAmbientAudio() = 0;
    /// Hands memory that the game has released back to the system now, rather than when it next suits.
    virtual void reclaimMemory() = 0;
};

} // namespace plinkett
