#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plinkett {

/// Held by the one game that plays on a save, for as long as it runs, so that a second one there cannot undo what the
/// first one saves. The system lets go of it when the process ends, however it ends, and no process that the game
/// starts holds it.
class SaveLock
{
public:
    /// In a file beside the one that the save's links lead to, so that every folder whose save leads there shares it.
    /// It is checked and made while the folder is held, so that of two games that start at once only one replaces it,
    /// and the other finds it held. The folder is waited for a second at most: where another program holds it longer,
    /// two games that start in the same instant on a lock that must be replaced may both play. A lock in place that one
    /// game holds stops every other.
    /// Whatever stands at its name that cannot serve as a lock, but a folder, is replaced, unless another user's game
    /// holds it. Throws when another game holds it. One that cannot be had at all, as on a file system that keeps no
    /// locks, is no reason not to play, and holds nothing.
    explicit SaveLock(const std::filesystem::path& a_save);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Where the folder was made again, or another put in its place, since the lock was taken, takes it there again;
    /// where there was no folder to lock at the start, takes it once there is one. Before each save, so that a game
    /// started afterwards stops at its start. Throws, as a start does, when another game holds it by then.
    void keep();

    bool isHeld() const { return _descriptor >= 0; }
    /// Empty where there is nothing to lock: no data folder, or a save that is no file, which nothing writes.
    const std::filesystem::path& file() const { return _file; }
    /// Why the lock could not be had, in a few words, where a save could be written.
    const std::optional<std::string>& failure() const { return _failure; }

private:
    static std::filesystem::path lockFileOf(const std::filesystem::path& a_save);
    void take();
    void release();
    /// A regular file's descriptor, or -1 and the cause, which is empty where there is no folder.
    int openLockFile(std::string& a_cause) const;
    bool removeWhatIsInTheWay() const;
    bool isAtTheName(int a_descriptor) const;
    void fail(const std::string& a_cause);

    std::filesystem::path _save;
    std::filesystem::path _file;
    std::optional<std::string> _failure;
    int _descriptor = -1;
    bool _isWaitingForFolder = false;
};

} // namespace plinkett
