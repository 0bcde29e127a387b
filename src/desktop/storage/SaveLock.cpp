#include "desktop/storage/SaveLock.h"

#include "desktop/storage/AtomicWriter.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;
constexpr const char* ENDING = ".lock";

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

} // namespace

SaveLock::SaveLock(const fs::path& a_save)
{
    fs::path save;
    try {
        save = a_save.empty() ? a_save : followLinks(a_save);
    } catch (const std::system_error&) {
        // Links in a loop lead to no file, and the store saves nothing there.
        return;
    }
    std::error_code error;
    const fs::file_type type = fs::symlink_status(save, error).type();
    if (save.empty() || (type != fs::file_type::regular && type != fs::file_type::not_found)) {
        return;
    }
    _file = save.string() + ENDING;
    // Read-only, so that a lock file that is already there serves in a folder that can no longer be written. Whatever
    // else stands at its name is neither followed nor waited for: a link, a pipe.
    _descriptor = ::open(_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, FILE_MODE);
    if (_descriptor < 0) {
        const int cause = errno;
        // No folder there to save in either, which the store tells.
        if (cause != ENOENT && cause != ENOTDIR) {
            fail(cause == ELOOP ? "it is a link" : causeOf(cause));
        }
        return;
    }
    struct stat status
    {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(std::exchange(_descriptor, -1));
        fail("it is not a file");
        return;
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        holdAcrossForks(_descriptor, true);
        return;
    }
    const int cause = errno;
    ::close(std::exchange(_descriptor, -1));
    if (cause == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the save " + save.string());
    }
    fail(causeOf(cause));
}

SaveLock::~SaveLock()
{
    if (_descriptor >= 0) {
        holdAcrossForks(_descriptor, false);
        ::close(_descriptor);
    }
}

void SaveLock::fail(const std::string& a_cause)
{
    debugLine("Cannot lock " + _file.string() + ": " + a_cause);
    _failure = a_cause;
}

} // namespace plinkett
