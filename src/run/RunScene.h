#pragma once

#include "engine/animation/Clock.h"
#include "frame/buttons/ButtonRow.h"
#include "frame/scenes/BaseScene.h"
#include "run/RunSounds.h"
#include "run/course/RoomManagers.h"
#include "run/effects/RunEffects.h"
#include "run/hero/Hero.h"
#include "run/hud/Countdown.h"
#include "run/hud/TopBar.h"
#include "run/world/Pickups.h"

namespace plinkett {

/// What a run and the tutorial share: a runner on a course, the touch that makes him jump, hits, the pause, the
/// restart in place, and the way out. One scene lives through any number of retries.
class RunScene : public BaseScene
{
public:
    /// Builds the scene the first time, and does nothing when it is uncovered.
    void onAdd() final;
    void onFrame() final;
    void onExit() override;

    // These exist from `onAdd` on.
    const Hero& hero() const { return *_hero; }
    const Course& course() const { return *_course; }
    const Health& health() const { return _topBar->health(); }

protected:
    enum class State {
        None, ///< While the screen darkens for a retry or the exit.
        Play,
        GameOver,
        WaitForResume,
        Victory,
        Freeze,
    };

    struct Setup
    {
        LevelList levelList;
        std::string_view musicName;
        bool playsMusic;
        bool showsScore;
        unsigned ringCount;
    };

    RunScene(std::string a_className, Setup a_setup);

    virtual std::unique_ptr<MissionRoomManager> makeRoomManager() = 0;
    /// The shared parts stand; the scene adds its own.
    virtual void onBuilt() = 0;
    /// One frame in a state other than the countdown.
    virtual void runState() = 0;
    virtual void showRoom(Room& a_room, double a_newX) = 0;
    virtual void onHeroHitObject(CollisionComponent& a_collCom);
    virtual void onLifeLost() {}
    virtual void onLastLifeLost() = 0;
    virtual void onRetryGame();
    /// Under the black of a retry, with the runner and the course back at the start.
    virtual void onRestarted() = 0;
    /// Slides the two bars away and has the overlay pushed.
    virtual void openPauseOverlay() = 0;
    virtual void onReturnMenu() = 0;

    // The steps of a frame of play, in their order; a scene puts its own between them.
    void moveHero();
    void updateEffects();
    void scrollView();
    void updateRooms();
    void collideAndAnimate();

    void pushPauseScene();
    void exitGameToScene(std::shared_ptr<BaseScene> a_scene);
    Container& worldLayer() { return *_layers[WORLD_LAYER]; }

    State _currState = State::Play;
    /// The held flag that the runner jumps by.
    bool _isMouseDown = false;
    Subscription _touches;

    /// Stands still whenever the world does.
    Clock _runClock;
    /// Goes on whenever the scene is current.
    Clock _sceneClock;
    RunSounds _sounds;
    World _world;
    Layers _layers;
    std::shared_ptr<Hero> _hero;
    std::optional<RunEffects> _effects;
    std::optional<Pickups> _pickups;
    std::optional<Course> _course;
    std::unique_ptr<MissionRoomManager> _roomManager;
    std::shared_ptr<ButtonRow> _row;
    std::shared_ptr<TopBar> _topBar;

private:
    void buildWorld();
    void buildDisplay();
    void resetHero();
    void restart();
    void waitForResumeGameState();

    void listenToTouches();
    void onTouch(const Touch& a_touch);
    void onButtonPauseClicked(const Touch& a_touch);
    void onAppDeactivated();
    void pause();
    void unpause();
    void onResumeGame();

    void onHeroCollide(CollisionComponent& a_collCom);
    void onHeroPowerupEnd(const IPowerupMode& a_powerup);

    Setup _setup;
    /// From the pause until the overlay's answer, whether or not the overlay is up yet.
    bool _isPaused = false;
    std::optional<Countdown> _countdown;
    Subscription _deactivations;
    Subscription _interruptions;
};

} // namespace plinkett
