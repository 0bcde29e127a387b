#include "desktop/Host.h"

#include "frame/GameSettings.h"
#include "platform/BuildSettings.h"

#include <cmath>
#include <random>

namespace plinkett {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;
/// SDL overlooks a signal that comes just as it goes to sleep, so no sleep is for ever.
constexpr int LONGEST_SLEEP_MILLISECONDS = 2000;

int keepAfterDialog(void* /*a_context*/, SDL_Event* a_event)
{
    const bool isFocusLoss = a_event->type == SDL_WINDOWEVENT && a_event->window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    return static_cast<int>(!isFocusLoss && a_event->type != SDL_MOUSEBUTTONDOWN);
}

} // namespace

Host::Host()
    : _dialogStarts(_dialogs.opened.listen([this] { onDialogOpened(); })),
      _dialogEnds(_dialogs.closed.listen([this] { onDialogClosed(); })),
      // The loop waits for the answer, so the picture behind the box is put back from here.
      _dialogExposures(_dialogs.exposed.listen([this] {
          _window.measure();
          paint();
      })),
      _dialogWaits(_dialogs.waiting.listen([this] { onDialogWaiting(); })),
      _displayLoss(_sdl.displayLost.listen([this] { _game.quit(); }))
{
    // From the launch, so that the time which the window took to open is made up like a stall of the loading.
    _pacer.restart(0);
}

Platform Host::makePlatform()
{
    constexpr PlatformName name = BuildSettings::PLATFORM;
    return {.name = name,
            .randomSeed = std::random_device()(),
            .application = _application,
            .screen = _window,
            .graphics = _window.graphics(),
            .mixer = _mixer,
            .assets = _assets,
            .store = _save,
            .network = _standIns.network,
            .links = _standIns.links,
            .alerts = _standIns.alerts,
            .analytics = _standIns.analytics,
            .banner = _standIns.banner,
            .interstitials = _standIns.interstitials,
            .social = _standIns.social,
            .gameCenter = _standIns.gameCenter,
            .playGames = name == PlatformName::Android ? &_standIns.playGames : nullptr,
            .postingSheet = name == PlatformName::Ios ? &_standIns.postingSheet : nullptr};
}

double Host::now() const
{
    return _application.milliseconds() / MILLISECONDS_PER_SECOND;
}

void Host::run()
{
    while (turn()) {
    }
    _game.quit();
}

bool Host::turn()
{
    handleEvents();
    if (_isQuitting) {
        return false;
    }
    // Nothing moves under the launch image, so the time that decoding takes can come out of the loading's idle frames.
    const auto backlog = _game.isLoading() ? FramePacer::Backlog::MakeUp : FramePacer::Backlog::Forget;
    const int frames = _game.isStopped() ? 0 : _pacer.takeDueFrames(now(), backlog);
    runFrames(frames);
    if (std::exchange(_needsPainting, false)) {
        paint();
    }
    // After the picture, so that a dialog stands over what led to it.
    _standIns.desk.runDueTasks();

    _audio.setSuspended(_game.isStopped());
    if (_game.isStopped()) {
        sleepWhileStopped();
    } else if (frames == 0) {
        sleepUntilNextFrame();
    }
    return true;
}

void Host::runFrames(int a_count)
{
    for (int frame = 0; frame < a_count; ++frame) {
        // Every frame stands for the same time, so the real-time clocks never leap over a stop, a stall or a dialog.
        _audio.advance(FRAME_SECONDS);
        _game.frame(FRAME_SECONDS);
        _standIns.desk.countFrame();
        _needsPainting = true;
    }
    if (!_game.isLoading()) {
        _application.startReporting();
    }
}

void Host::paint()
{
    _game.draw(_drawList);
    _window.show(_drawList);
}

void Host::sleepUntilNextFrame()
{
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(_pacer.secondsToNextFrame() * MILLISECONDS_PER_SECOND)));
}

void Host::sleepWhileStopped()
{
    SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MILLISECONDS);
    _pacer.restart(now());
}

void Host::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    lookOut();
}

void Host::handle(const SDL_Event& a_event)
{
    // SDL reports the first finger on a touch screen as the mouse.
    switch (a_event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(a_event.button); break;
    case SDL_MOUSEMOTION: _game.move(_window.toScreen(a_event.motion.x, a_event.motion.y)); break;
    case SDL_WINDOWEVENT: handleWindowEvent(a_event.window); break;
    case SDL_SYSWMEVENT: _lookout.take(*a_event.syswm.msg, now()); break;
    case SDL_AUDIODEVICEREMOVED: _audio.handle(a_event.adevice); break;
    case SDL_RENDER_DEVICE_RESET:
        _window.graphics().dropTextures();
        _needsPainting = true;
        break;
    case SDL_QUIT: _isQuitting = true; break;
    default: break;
    }
}

void Host::handleButton(const SDL_MouseButtonEvent& a_event)
{
    if (a_event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point position = _window.toScreen(a_event.x, a_event.y);
    if (a_event.state == SDL_RELEASED) {
        _game.release(position);
        return;
    }
    _game.press(position);
    // Where no window manager hands the focus back, a click wakes the game. Being stopped, it felt no press.
    _application.setFocused(true);
}

void Host::handleWindowEvent(const SDL_WindowEvent& a_event)
{
    switch (a_event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application.setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        leave();
        _application.setFocused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        _window.measure();
        _needsPainting = true;
        break;
    default: break;
    }
}

void Host::lookOut()
{
    if (_lookout.hasChanged(now())) {
        leave();
        _application.setOutOfReach(_lookout.isOutOfReach());
    }
}

void Host::leave()
{
    _game.cancelTouch();
    _needsPainting = true;
}

void Host::onDialogOpened()
{
    // Nothing of the game runs until the box is answered, so a run in play pauses under it, as for its pause button,
    // and shows that behind the box. The game stays active: its music plays on, and the time counts as play.
    leave();
    _application.interrupt();
    paint();
}

void Host::onDialogClosed()
{
    // The focus that the box took is given back with its close, and clicks behind it were not meant for now.
    SDL_PumpEvents();
    SDL_FilterEvents(keepAfterDialog, nullptr);
    _lookout.forgetFocus();
    _game.cancelTouch();
    _pacer.restart(now());
}

void Host::onDialogWaiting()
{
    // A box leaves the game active, but a locked screen over it does not, so what tells of one is heard meanwhile. The
    // other events wait for the loop.
    _lookout.followFocus();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) == 1;) {
        _lookout.take(*event.syswm.msg, now());
    }
    lookOut();
}

} // namespace plinkett
