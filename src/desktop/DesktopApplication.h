#pragma once

#include "platform/Application.h"

#include <chrono>

namespace plinkett {

/// Makes strictly alternating activations and deactivations out of the window's focus, the player's reach and the
/// services' screens, which stand for leaving the game. A box of the game's own only interrupts it.
/// A window counts as focused until it is told otherwise, since some desktops never give the focus at all.
class DesktopApplication : public Application
{
public:
    double milliseconds() const override;
    /// A desktop always mixes the sound of its applications.
    void useAmbientAudio() override {}
    void reclaimMemory() override;

    /// Nobody listens while the game loads, so changes are held back until this is called.
    void startReporting();
    void setFocused(bool a_isFocused);
    /// A service's screen has come over the game, or has gone.
    void setCovered(bool a_isCovered);
    /// A box of the game's own is coming up over it, and the loop waits for its answer. Only an active game hears it.
    void interrupt();
    /// The screen is locked or blanked, or another program holds the keyboard, while the window may keep its focus.
    void setOutOfReach(bool a_isOutOfReach);

private:
    void report();

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    bool _isReporting = false;
    bool _isFocused = true;
    bool _isCovered = false;
    bool _isOutOfReach = false;
    bool _isActive = true;
};

} // namespace plinkett
