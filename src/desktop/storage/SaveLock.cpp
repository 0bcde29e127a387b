#include "desktop/storage/SaveLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace plinkett {

namespace {

constexpr mode_t FILE_MODE = 0644;

std::string causeOf(int a_error)
{
    return std::generic_category().message(a_error);
}

} // namespace

SaveLock::SaveLock(const std::filesystem::path& a_file)
{
    if (a_file.empty()) {
        return;
    }
    // A file of its own, because each save locks the folder while it writes. Read-only, so that a lock file that is
    // already there serves in a folder that can no longer be written.
    _descriptor = ::open(a_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, FILE_MODE);
    if (_descriptor < 0) {
        debugLine("Cannot lock " + a_file.string() + ": " + causeOf(errno));
        return;
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const int error = errno;
    ::close(std::exchange(_descriptor, -1));
    if (error == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the save in " + a_file.parent_path().string());
    }
    debugLine("Cannot lock " + a_file.string() + ": " + causeOf(error));
}

SaveLock::~SaveLock()
{
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

} // namespace plinkett
