#pragma once

#include "desktop/services/Dialogs.h"
#include "engine/core/Signal.h"

#include <SDL.h>

namespace plinkett {

/// The system's message boxes, over the game's window.
class SdlDialogs : public Dialogs
{
public:
    /// Before each dialog shows. Nothing of the game runs until it has closed.
    Signal<> opened;
    /// After each dialog, while the events that piled up behind it are still waiting.
    Signal<> closed;
    /// While a dialog is up, whenever the window behind it has been uncovered and needs its picture again.
    Signal<> exposed;
    /// While a dialog is up, again and again, once the events that came meanwhile are queued.
    Signal<> waiting;

    explicit SdlDialogs(SDL_Window& a_parent) : _parent(a_parent) {}

    /// A quit (a signal, or the window closed) takes the dialog down as a cancel, and stays waiting as an event.
    bool show(const Dialog& a_dialog) override;
    /// Works without a window, and does nothing without a display.
    static void showError(const std::string& a_cause);

private:
    SDL_Window& _parent;
};

} // namespace plinkett
