#pragma once

#include "engine/core/Signal.h"

#include <filesystem>

namespace plinkett {

/// Keeps SDL running. While it does, SIGINT, SIGTERM and SIGHUP arrive as a quit event.
class SdlLibrary
{
public:
    /// Throws when there is no display.
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();

    /// Of the video driver in use, or once SDL has quit of the one asked for: true for one that shows nothing at all.
    static bool drawsNowhere();
    static std::filesystem::path executableFolder();
    /// In the user's data folder; empty when that cannot be made, but for want of permission, which the stores tell.
    static std::filesystem::path dataFile(const char* a_name);

    /// When the connection to the X server breaks, just before Xlib ends the game. It comes from within a call to SDL,
    /// so that a listener may only save, and nothing that touches the display.
    Signal<> displayLost;

private:
    bool _isPassingOnHangUps = false;
};

} // namespace plinkett
