#pragma once

#include "app/wMain.h"
#include "engine/audio/Mixer.h"
#include "frame/buttons/Button.h"
#include "support/Fakes.h"

namespace plinkett {

/// The whole game without a window: touches in; pictures, sounds, events and the save out. One may run at a time.
/// Whatever cannot be done, such as tapping a button that never answers, throws with the reason.
class HeadlessGame
{
    Switchboard _board;

public:
    /// Frames to wait before giving up.
    static constexpr int PATIENCE = 1800;

    // The platform. Set it up before `start`, or change it along the way.
    FakeApplication application;
    FakeScreen screen;
    FakeGraphics graphics;
    Mixer mixer;
    FakeAssets assets;
    FakeStore store;
    FakeNetwork network;
    FakeLinks links{_board};
    FakeAlerts alerts{_board};
    FakeAnalytics analytics{_board};
    FakeBanner banner{_board};
    FakeInterstitials interstitials{_board};
    FakeSocial social{_board};
    FakeGameCenter gameCenter{_board};
    FakePlayGames playGames{_board};
    FakePostingSheet postingSheet{_board};
    /// Services answer before the next frame, unless this is set.
    bool holdsAnswers = false;

    HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    /// Ends any running game as a kill would, and shows the launch image of a new one.
    HeadlessGame& launch(SaveData a_save = {}, PlatformName a_platform = PlatformName::Android,
                         std::uint64_t a_seed = 1);
    /// Launches, and steps to the frame in which the main menu has just been made.
    HeadlessGame& start(SaveData a_save = {}, PlatformName a_platform = PlatformName::Android,
                        std::uint64_t a_seed = 1);
    /// Kills the game and starts it again from what it had flushed.
    HeadlessGame& restart();
    wMain& main() { return *_main; }

    HeadlessGame& step(int a_frames = 1);
    /// Gives the number of frames that it took.
    int stepUntil(const std::function<bool()>& a_isReached, int a_maxFrames = PATIENCE);
    HeadlessGame& waitForScene(std::string_view a_className);
    /// An empty name waits until no window is open.
    HeadlessGame& waitForWindow(std::string_view a_className);
    HeadlessGame& waitForButton(std::string_view a_name);

    // The finger, in stage coordinates. These three step no frame.
    HeadlessGame& press(Point a_position);
    HeadlessGame& moveTo(Point a_position);
    HeadlessGame& release();
    /// Two frames: the press and the release.
    HeadlessGame& tap(Point a_position);
    /// Waits until the button answers, and taps it.
    HeadlessGame& tap(std::string_view a_button);

    HeadlessGame& deactivate();
    HeadlessGame& activate();

    /// The class names of the current scene and of the open window; empty for none.
    std::string scene() const;
    std::string window() const;
    /// The topmost button that answers now and whose design, or a picture in it, has the name; or null.
    const Button* button(std::string_view a_name) const;
    /// The topmost object that has the name or shows the picture, and is not hidden, transparent or off the stage.
    DisplayObject* find(std::string_view a_name) const;
    bool shows(std::string_view a_name) const { return find(a_name) != nullptr; }
    /// Of the text field that `find` gives.
    std::string text(std::string_view a_name) const;
    /// Of all text fields in view, back to front.
    Texts texts() const;
    /// As of the last flush.
    SavedValue saved(const std::string& a_key) const;

    // What has happened since the launch or `clearRecords`.
    const Texts& sounds() const { return _sounds; }
    const Texts& events() const { return analytics.events; }
    const Texts& debugLines() const { return _debugLines; }
    Texts calls(std::string_view a_prefix = {}) const;
    HeadlessGame& clearRecords();
    /// Ends the record of sounds, after which a frame of play allocates only what the game itself does.
    void ignoreSounds() { _soundStarts.cancel(); }
    bool isSounding(std::string_view a_name) const;

    const DrawList& draw();
    /// Writes <name>.png through the real renderer, if the environment variable PLINKETT_SCREENSHOTS names a folder.
    HeadlessGame& screenshot(const std::string& a_name);

private:
    int waitFor(std::string_view a_what, const std::function<bool()>& a_isReached, int a_maxFrames = PATIENCE);

    std::optional<Platform> _platform;
    std::optional<wMain> _main;
    DrawList _drawList;
    Point _finger; ///< In the screen's pixels.
    Texts _sounds;
    Texts _debugLines;
    Subscription _soundStarts;
};

} // namespace plinkett
