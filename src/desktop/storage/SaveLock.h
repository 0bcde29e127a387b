#pragma once

#include <filesystem>

namespace plinkett {

/// Held by the one game that plays on a save folder, for as long as it runs, so that a second one there cannot undo
/// what the first one saves. The system lets go of it when the process ends, however it ends.
class SaveLock
{
public:
    /// Throws when another game holds it. One that cannot be had at all (no data folder, a read-only one, a file
    /// system without locks) is no reason not to play, and holds nothing.
    explicit SaveLock(const std::filesystem::path& a_file);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    int _descriptor = -1;
};

} // namespace plinkett
