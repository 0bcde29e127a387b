#pragma once

#include "app/wMain.h"
#include "desktop/AssetFolder.h"
#include "desktop/AudioDevice.h"
#include "desktop/FramePacer.h"
#include "desktop/GameWindow.h"
#include "desktop/SdlDialogs.h"
#include "desktop/SdlLibrary.h"
#include "desktop/X11Lookout.h"
#include "desktop/services/StandIns.h"
#include "desktop/storage/SaveFailureAlert.h"
#include "desktop/storage/SaveLock.h"
#include "engine/audio/Mixer.h"

namespace plinkett {

/// The game in a desktop window: owns the platform, and runs the loop of events, frames and pictures.
class Host
{
public:
    Host();

    /// Until the player quits, which saves. An error is thrown, and then nothing is saved.
    void run();
    /// One round of that loop: events, the frames that are due, a picture or a sleep. False once the player quits.
    bool turn();

private:
    Platform makePlatform();
    double now() const;

    void runFrames(int a_count);
    void paint();
    void sleepUntilNextFrame();
    void sleepWhileStopped();

    void handleEvents();
    void handle(const SDL_Event& a_event);
    void handleButton(const SDL_MouseButtonEvent& a_event);
    void handleWindowEvent(const SDL_WindowEvent& a_event);
    void lookOut();
    /// Before the player may be gone.
    void leave();
    void onDialogOpened();
    void onDialogClosed();
    void onDialogWaiting();

    SdlLibrary _sdl;
    // Before a window opens, and before anything is read from the folder.
    SaveLock _saveLock{SdlLibrary::dataFile("save.json")};
    DesktopApplication _application;
    GameWindow _window;
    X11Lookout _lookout{_window.handle()};
    Mixer _mixer;
    AudioDevice _audio{_mixer};
    AssetFolder _assets{SdlLibrary::executableFolder() / "assets"};
    JsonStore _save{SdlLibrary::dataFile("save.json"), _saveLock};
    JsonStore _serviceData{SdlLibrary::dataFile("services.json"), _saveLock};
    SdlDialogs _dialogs{_window.handle()};
    StandIns _standIns{_application, _dialogs, _serviceData};
    SaveFailureAlert _saveFailureAlert{_save, _saveLock, _standIns.alerts};
    Platform _platform = makePlatform();
    wMain _game{_platform};

    FramePacer _pacer;
    DrawList _drawList;
    Subscription _dialogStarts;
    Subscription _dialogEnds;
    Subscription _dialogExposures;
    Subscription _dialogWaits;
    Subscription _displayLoss;
    bool _needsPainting = true;
    bool _isQuitting = false;
};

} // namespace plinkett
