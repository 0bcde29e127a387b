#include "desktop/SdlDialogs.h"

#include "desktop/GameWindow.h"
#include "desktop/SdlLibrary.h"
#include "engine/core/Log.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <optional>
#include <thread>

namespace plinkett {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t LINE_LENGTH = 64;
constexpr int CANCEL = 0;
constexpr int CONFIRM = 1;
constexpr auto QUIT_CHECK_INTERVAL = 20ms;
constexpr auto LONGEST_WAIT_FOR_A_BOX_TAKEN_DOWN = 1s;

/// SDL draws a box in a process of its own, forked from the thread that asks for it, or starts a program there that
/// draws it. That process is told to die with the game, which may be killed while the box is up, and it gives its
/// number here, in memory that it shares with the game, so that a quit can take the box down.
class BoxProcess
{
public:
    /// While it exists, what the current thread forks is such a process.
    class Mark
    {
    public:
        Mark()
        {
            instance();
            s_isAsking = true;
        }
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
        ~Mark() { s_isAsking = false; }
    };

    static BoxProcess& instance()
    {
        static BoxProcess& made = make();
        return made;
    }

    /// Once a box has gone, so that its number, which may be given again, is never taken down later.
    void forget() { _shared->store(0); }

    /// Takes down the box that is up, if any.
    void kill()
    {
        if (const pid_t box = _shared->exchange(0); box > 0) {
            ::kill(box, SIGKILL);
        }
    }

private:
    static_assert(std::atomic<pid_t>::is_always_lock_free, "shared between processes");

    static BoxProcess& make()
    {
        void* page =
            mmap(nullptr, sizeof(std::atomic<pid_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        static BoxProcess made(page == MAP_FAILED ? nullptr : new (page) std::atomic<pid_t>(0));
        s_made = &made;
        pthread_atfork(nullptr, nullptr, [] { s_made->onForked(); });
        return made;
    }

    explicit BoxProcess(std::atomic<pid_t>* a_shared) : _shared(a_shared ? a_shared : &_unshared) {}

    /// In the new process, with no more than may run between a fork and an exec.
    void onForked()
    {
        if (!s_isAsking) {
            return;
        }
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The game may have died before that took hold.
        if (getppid() != _game) {
            _exit(EXIT_FAILURE);
        }
        _shared->store(getpid());
        // A dialog that fails is told in a line of the game's own, and the dialog program's complaints would add more.
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    static inline BoxProcess* s_made = nullptr;
    static inline thread_local bool s_isAsking = false;
    pid_t _game = getpid();
    std::atomic<pid_t> _unshared{0};
    std::atomic<pid_t>* _shared;
};

/// The message box of X11 breaks no lines by itself.
std::string wrapped(std::string a_text)
{
    std::size_t lineStart = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < a_text.size(); ++i) {
        if (a_text[i] == '\n') {
            lineStart = i + 1;
        } else if (a_text[i] == ' ') {
            lastBlank = i;
        }
        if (i >= lineStart + LINE_LENGTH && lastBlank > lineStart) {
            a_text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
    return a_text;
}

/// For a line of the log.
std::string oneLine(std::string_view a_text)
{
    std::string line;
    for (const char c : a_text) {
        const bool isBlank = c == '\n' || c == ' ' || c == '\t';
        if (!isBlank || (!line.empty() && line.back() != ' ')) {
            line += isBlank ? ' ' : c;
        }
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

struct Answer
{
    int pressed = CANCEL;
    std::string failure;
};

Answer ask(const Dialog& a_dialog, SDL_Window& a_parent)
{
    std::vector<SDL_MessageBoxButtonData> buttons{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, CONFIRM, a_dialog.confirmLabel.c_str()}};
    if (a_dialog.canCancel) {
        buttons.push_back({0, CANCEL, "Cancel"});
    }
    buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

    const std::string text = wrapped(a_dialog.text);
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = &a_parent,
                                 .title = a_dialog.title.empty() ? GameWindow::TITLE : a_dialog.title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    const BoxProcess::Mark mark;
    Answer answer;
    if (SDL_ShowMessageBox(&box, &answer.pressed) != 0) {
        answer = {CANCEL, SDL_GetError()};
    }
    return answer;
}

/// Drops the motion of the mouse, which could fill the queue, and takes out the window's exposures, noting them.
int isKeptBehindTheBox(void* a_isExposed, SDL_Event* a_event)
{
    const bool isRawMotion = a_event->type == SDL_SYSWMEVENT && a_event->syswm.msg->subsystem == SDL_SYSWM_X11 &&
                             a_event->syswm.msg->msg.x11.event.type == MotionNotify;
    const bool isExposure = a_event->type == SDL_WINDOWEVENT && a_event->window.event == SDL_WINDOWEVENT_EXPOSED;
    if (isExposure) {
        *static_cast<bool*>(a_isExposed) = true;
    }
    return static_cast<int>(a_event->type != SDL_MOUSEMOTION && !isRawMotion && !isExposure);
}

/// The other events stay queued for after the dialog.
bool isQuitWaiting(const Signal<>& a_exposed, const Signal<>& a_waiting)
{
    SDL_PumpEvents();
    bool isExposed = false;
    SDL_FilterEvents(isKeptBehindTheBox, &isExposed);
    if (isExposed) {
        a_exposed.emit();
    }
    a_waiting.emit();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

/// The box is shown from a thread of its own, so that this one can keep an eye on a quit; none while a quit waits.
std::optional<Answer> answerUnlessQuit(const Dialog& a_dialog, SDL_Window& a_parent, const Signal<>& a_exposed,
                                       const Signal<>& a_waiting)
{
    BoxProcess& box = BoxProcess::instance();
    box.forget();
    std::promise<Answer> promise;
    std::future<Answer> answer = promise.get_future();
    std::thread asking([dialog = a_dialog, &a_parent, promise = std::move(promise)]() mutable {
        promise.set_value(ask(dialog, a_parent));
    });
    std::optional<std::chrono::steady_clock::time_point> givenUpAt;
    while (answer.wait_for(QUIT_CHECK_INTERVAL) == std::future_status::timeout) {
        if (!givenUpAt && isQuitWaiting(a_exposed, a_waiting)) {
            givenUpAt = std::chrono::steady_clock::now();
        }
        if (givenUpAt) {
            // Again and again, as the box may not have been forked yet.
            box.kill();
            if (std::chrono::steady_clock::now() > *givenUpAt + LONGEST_WAIT_FOR_A_BOX_TAKEN_DOWN) {
                asking.detach();
                return std::nullopt;
            }
        }
    }
    asking.join();
    box.forget();
    if (givenUpAt) {
        return std::nullopt;
    }
    return answer.get();
}

} // namespace

bool SdlDialogs::show(const Dialog& a_dialog)
{
    opened.emit();
    // Else a dialog program would be started that has nowhere to show and talks of that on its own.
    const std::optional<Answer> answer = SdlLibrary::drawsNowhere()
                                             ? Answer{CANCEL, "the video driver shows nothing"}
                                             : answerUnlessQuit(a_dialog, _parent, exposed, waiting);
    if (answer && !answer->failure.empty()) {
        debugLine("Cannot show the dialog \"" + oneLine(a_dialog.text) + "\": " + oneLine(answer->failure));
    }
    closed.emit();
    return answer && answer->pressed == CONFIRM;
}

void SdlDialogs::showError(const std::string& a_cause)
{
    // The error is already on standard error.
    if (SdlLibrary::drawsNowhere()) {
        return;
    }
    // The game has ended, so that a signal would leave the box standing.
    const BoxProcess::Mark mark;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkett cannot go on", wrapped(a_cause).c_str(), nullptr);
}

} // namespace plinkett
