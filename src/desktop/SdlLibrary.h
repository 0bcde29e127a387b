#pragma once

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

    static std::filesystem::path executableFolder();
    /// In the user's data folder; empty when that cannot be made.
    static std::filesystem::path dataFile(const char* a_name);

private:
    bool _isPassingOnHangUps = false;
};

} // namespace plinkett
