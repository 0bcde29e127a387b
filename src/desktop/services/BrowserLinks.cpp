/*
 * Starts the opener as a process of its own, then looks in on it through the desk until it has
 * ended, so that a failed start and a failed run both reach the log.
 */
#include "desktop/services/BrowserLinks.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace plinkett {

namespace {

constexpr int FRAMES_BETWEEN_LOOKS = 30;

} // namespace

void BrowserLinks::open(std::string_view a_url)
{
    // The argument has to end in a null and be writable, which a view promises neither of.
    std::string url(a_url);
    const std::array<char*, 3> arguments{_opener.data(), url.data(), nullptr};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, _opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        debugLine("Cannot open " + url + ": " + _opener + ": " + std::generic_category().message(error));
    } else {
        watch(process, url);
    }
}

void BrowserLinks::watch(pid_t a_process, const std::string& a_url)
{
    // The opener may live as long as the browser, so it cannot be waited for.
    int status = 0;
    // 0 means that it still runs. The look that finds it ended also reaps it, so no zombie is
    // left.
    if (waitpid(a_process, &status, WNOHANG) == 0) {
        _desk.post([this, a_process, a_url] { watch(a_process, a_url); }, FRAMES_BETWEEN_LOOKS);
    } else if (status != 0) {
        debugLine("Cannot open " + a_url + ": " + _opener + " failed");
    }
}

} // namespace plinkett
