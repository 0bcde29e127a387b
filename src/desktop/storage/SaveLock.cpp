#include "desktop/storage/SaveLock.h"

#include "desktop/storage/AtomicWriter.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;
constexpr const char* ENDING = ".lock";
constexpr int MOST_ATTEMPTS = 3;

/// The game holds one; a test may hold a few at once.
constexpr int MOST_HELD = 4;
std::atomic<int> heldDescriptors[MOST_HELD]{-1, -1, -1, -1};

/// A child that goes on with this program, as SDL forks one for each message box, would share the lock and keep it
/// after the game is killed, until its box is closed. One that starts another program loses it there, since the
/// descriptor closes on exec.
void closeHeldInChild()
{
    for (std::atomic<int>& held : heldDescriptors) {
        const int descriptor = held.exchange(-1);
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

void holdAcrossForks(int a_descriptor, bool a_isHeld)
{
    [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, closeHeldInChild);
    for (std::atomic<int>& held : heldDescriptors) {
        int expected = a_isHeld ? -1 : a_descriptor;
        if (held.compare_exchange_strong(expected, a_isHeld ? a_descriptor : -1)) {
            return;
        }
    }
}

std::string causeOf(int a_error)
{
    return std::generic_category().message(a_error);
}

/// Another game holds the folder for a few milliseconds at its start. What holds it longer is another program (a
/// backup, a synchronising program), which the game does not wait for.
constexpr auto LONGEST_WAIT_FOR_THE_FOLDER = std::chrono::seconds(1);
constexpr auto FOLDER_POLL = std::chrono::milliseconds(5);

/// Holds the folder for as long as it lives, so that no two starting games check, remove and make the lock at once.
/// Where the folder cannot be held in time, or at all, it holds nothing, and the check after the lock is taken is all
/// that is left.
class FolderHold
{
public:
    explicit FolderHold(const fs::path& a_folder)
        : _descriptor(::open(a_folder.empty() ? "." : a_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT_FOR_THE_FOLDER;
        while (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(FOLDER_POLL);
        }
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold()
    {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

private:
    int _descriptor;
};

/// Whether some process holds an flock on the file, which this one may not even open: another user's game, for one.
/// The system lists every lock with the device and the inode of its file.
bool isLockedByAnyone(const fs::path& a_file)
{
    struct stat status
    {};
    if (::lstat(a_file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::ostringstream wanted;
    wanted << std::hex << std::setfill('0') << std::setw(2) << major(status.st_dev) << ':' << std::setw(2)
           << minor(status.st_dev) << ':' << std::dec << status.st_ino;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        bool isFlock = false;
        for (std::string word; words >> word;) {
            isFlock = isFlock || word == "FLOCK";
            if (isFlock && word == wanted.str()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

SaveLock::SaveLock(const fs::path& a_save) : _save(a_save)
{
    take();
}

void SaveLock::keep()
{
    if (isHeld() ? isAtTheName(_descriptor) && lockFileOf(_save) == _file : !_isWaitingForFolder) {
        return;
    }
    // Whoever removed the folder, or put another in its place, took the lock's file with it, and nothing would keep a
    // game started now from playing beside this one on the save that it writes.
    release();
    take();
}

fs::path SaveLock::lockFileOf(const fs::path& a_save)
{
    try {
        return a_save.empty() ? a_save : fs::path(followLinks(a_save).string() + ENDING);
    } catch (const std::system_error&) {
        // Links in a loop lead to no file, and the store saves nothing there.
        return {};
    }
}

void SaveLock::take()
{
    _file = lockFileOf(_save);
    _isWaitingForFolder = false;
    // At the end of its links.
    const fs::path save = fs::path(_file).replace_extension();
    std::error_code error;
    const fs::file_type type = fs::symlink_status(save, error).type();
    if (save.empty() || (type != fs::file_type::regular && type != fs::file_type::not_found)) {
        _file.clear();
        return;
    }
    const std::string alreadyRunning = "the game is already running on the save " + save.string();
    const FolderHold folder(_file.parent_path());
    for (int attempt = 1; attempt <= MOST_ATTEMPTS; ++attempt) {
        std::string cause;
        const int descriptor = openLockFile(cause);
        if (descriptor < 0) {
            // The lock of a game that another user started here, as a start under sudo does, with a mask that
            // keeps others from opening it.
            if (isLockedByAnyone(_file)) {
                throw std::runtime_error(alreadyRunning);
            }
            if (!cause.empty() && (attempt == MOST_ATTEMPTS || !removeWhatIsInTheWay())) {
                fail(cause);
                return;
            }
            if (cause.empty()) {
                _isWaitingForFolder = true;
                return;
            }
            continue;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int refusal = errno;
            ::close(descriptor);
            if (refusal == EWOULDBLOCK) {
                throw std::runtime_error(alreadyRunning);
            }
            fail(causeOf(refusal));
            return;
        }
        // Where the folder could not be held, another game may have put a new one in its place meanwhile, and then
        // the two take that one.
        if (isAtTheName(descriptor)) {
            _descriptor = descriptor;
            holdAcrossForks(_descriptor, true);
            return;
        }
        ::close(descriptor);
    }
    fail("it is replaced again and again");
}

int SaveLock::openLockFile(std::string& a_cause) const
{
    // Read-only, so that a lock file that is already there serves in a folder that can no longer be written. Whatever
    // else stands at its name is neither followed nor waited for: a link, a pipe.
    const int descriptor = ::open(_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, FILE_MODE);
    if (descriptor < 0) {
        const int cause = errno;
        // No folder there to save in either, which the store tells.
        if (cause != ENOENT && cause != ENOTDIR) {
            a_cause = cause == ELOOP ? "it is a link" : causeOf(cause);
        }
        return -1;
    }
    struct stat status
    {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        a_cause = "it is not a file";
        return -1;
    }
    return descriptor;
}

bool SaveLock::removeWhatIsInTheWay() const
{
    // Only this game's lock has that name, and what nobody can lock there is no use to anyone: a file of root's that
    // a start under sudo left, a link, a pipe. A folder may hold what somebody wants.
    struct stat status
    {};
    return ::lstat(_file.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) && ::unlink(_file.c_str()) == 0;
}

bool SaveLock::isAtTheName(int a_descriptor) const
{
    struct stat held
    {};
    struct stat named
    {};
    return fstat(a_descriptor, &held) == 0 && ::lstat(_file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

SaveLock::~SaveLock()
{
    release();
}

void SaveLock::release()
{
    if (_descriptor >= 0) {
        holdAcrossForks(_descriptor, false);
        ::close(std::exchange(_descriptor, -1));
    }
}

void SaveLock::fail(const std::string& a_cause)
{
    debugLine("Cannot lock " + _file.string() + ": " + a_cause);
    // Where nothing can be written, the store tells that nothing is saved, and there is nothing to guard.
    if (::access(_file.parent_path().c_str(), W_OK) == 0) {
        _failure = a_cause;
    }
}

} // namespace plinkett
