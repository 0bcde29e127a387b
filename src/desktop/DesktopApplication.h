#pragma once

#include "platform/Application.h"

#include <chrono>

namespace plinkett {

/// Makes strictly alternating activations and deactivations out of the window's focus and the services' screens.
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

private:
    void report();

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    bool _isReporting = false;
    bool _isFocused = true;
    bool _isCovered = false;
    bool _isActive = true;
};

} // namespace plinkett
