#pragma once

#include "desktop/services/Dialogs.h"
#include "engine/core/Signal.h"

#include <SDL.h>

namespace plinkett {

/// The system's message boxes, over the game's window.
class SdlDialogs : public Dialogs
{
public:
    /// After each dialog, while the events that piled up behind it are still waiting.
    Signal<> closed;

    explicit SdlDialogs(SDL_Window& a_parent) : _parent(a_parent) {}

    bool show(const Dialog& a_dialog) override;
    /// Works without a window, and does nothing without a display.
    static void showError(const std::string& a_cause);

private:
    SDL_Window& _parent;
};

} // namespace plinkett
