#include "desktop/SdlLibrary.h"

#include "desktop/storage/AtomicWriter.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace plinkett {

namespace {

std::filesystem::path takePath(char* a_path)
{
    const std::unique_ptr<char, void (*)(void*)> owned(a_path, SDL_free);
    return owned ? owned.get() : "";
}

/// SDL falls back on a driver that draws nowhere, which is of use only to someone who has asked for it.
bool hasFallenBackOnNoDisplay()
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return SdlLibrary::drawsNowhere() && (asked == nullptr || std::string_view(SDL_GetCurrentVideoDriver()) != asked);
}

/// SDL makes a quit event of SIGINT and SIGTERM only, and a terminal closed under the game sends SIGHUP.
void passOnAsTermination(int /*a_signal*/)
{
    const int error = errno;
    kill(getpid(), SIGTERM);
    errno = error;
}

/// As SDL does for its own, unless it was asked to leave signals alone, and only where the signal would kill: so that
/// a game started with nohup still ignores it.
bool passOnHangUps()
{
    using Action = struct sigaction;
    Action previous{};
    if (SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE) || sigaction(SIGHUP, nullptr, &previous) != 0 ||
        previous.sa_handler != SIG_DFL) {
        return false;
    }
    Action passing{};
    passing.sa_handler = passOnAsTermination;
    passing.sa_flags = SA_RESTART;
    sigemptyset(&passing.sa_mask);
    return sigaction(SIGHUP, &passing, nullptr) == 0;
}

const Signal<>* g_displayLost = nullptr;
XIOErrorHandler g_previousDisplayHandler = nullptr;
const pid_t g_game = getpid();

/// Xlib ends the game once this returns.
int onDisplayLost(Display* a_display)
{
    // Not in the process that draws a dialog, which has a connection of its own.
    if (getpid() == g_game && g_displayLost != nullptr) {
        debugLine("The connection to the display is broken");
        std::exchange(g_displayLost, nullptr)->emit();
    }
    return g_previousDisplayHandler != nullptr ? g_previousDisplayHandler(a_display) : 0;
}

/// As the desktop's rules for base folders say: a relative XDG_DATA_HOME is ignored, since it would lead somewhere else
/// from every folder that the game is started in.
std::filesystem::path dataHome()
{
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return dataHome;
    }
    const char* home = SDL_getenv("HOME");
    return home == nullptr || home[0] == '\0' ? "" : std::filesystem::path(home) / ".local" / "share";
}

/// With each folder that is missing on the way, for the user alone.
std::filesystem::path makeDataFolder(std::string& a_cause)
{
    const std::filesystem::path home = dataHome();
    if (home.empty()) {
        a_cause = "neither XDG_DATA_HOME nor HOME is set";
        return {};
    }
    const std::filesystem::path folder = home / "plinkett";
    try {
        makeFolders(folder);
    } catch (const std::system_error& error) {
        a_cause = error.what();
        // A folder on the way that the player may not enter or write, as a start under sudo leaves it: the stores
        // find out which, and tell.
        return error.code() == std::errc::permission_denied ? folder : std::filesystem::path();
    }
    return folder;
}

} // namespace

SdlLibrary::SdlLibrary()
{
    // A game in a window has no business switching the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    const bool hasFailed = SDL_Init(SDL_INIT_VIDEO) != 0;
    if (hasFailed || hasFallenBackOnNoDisplay()) {
        const std::string cause = hasFailed ? SDL_GetError() : "neither X11 nor Wayland can be reached";
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on: " + cause);
    }
    _isPassingOnHangUps = passOnHangUps();
    g_displayLost = &displayLost;
    g_previousDisplayHandler = XSetIOErrorHandler(onDisplayLost);
}

SdlLibrary::~SdlLibrary()
{
    g_displayLost = nullptr;
    if (_isPassingOnHangUps) {
        signal(SIGHUP, SIG_DFL);
    }
    SDL_Quit();
}

bool SdlLibrary::drawsNowhere()
{
    const char* current = SDL_GetCurrentVideoDriver();
    const char* driver = current != nullptr ? current : SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
}

std::filesystem::path SdlLibrary::executableFolder()
{
    return takePath(SDL_GetBasePath());
}

std::filesystem::path SdlLibrary::dataFile(const char* a_name)
{
    std::string cause;
    const std::filesystem::path folder = makeDataFolder(cause);
    if (!cause.empty()) {
        debugLine("There is no data folder for " + std::string(a_name) + ": " + cause);
    }
    return folder.empty() ? folder : folder / a_name;
}

} // namespace plinkett
