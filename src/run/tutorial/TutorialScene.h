#pragma once

#include "run/RunScene.h"
#include "run/tutorial/TutorialPrompt.h"

namespace plinkett {

/// The first run: ten fixed rooms, held at four prompts. It banks nothing, and starts again from a checkpoint when
/// the runner is down.
class TutorialScene : public RunScene
{
public:
    TutorialScene();

private:
    std::unique_ptr<MissionRoomManager> makeRoomManager() override;
    void onBuilt() override;
    void runState() override;
    void showRoom(Room& a_room, double a_newX) override;
    void onHeroHitObject(CollisionComponent& a_collCom) override;
    void onLastLifeLost() override;
    void onRestarted() override;
    void openPauseOverlay() override;
    void onReturnMenu() override;

    void playState();
    void gameOverState();
    void freezeState();

    /// True when a prompt now holds the run.
    bool checkFreeze();
    void endFreeze();
    void resetTutorial();
    void spawnTutorialPowerup(const Room& a_room);

    std::shared_ptr<TutorialPrompt> _prompt;
    std::size_t _freezeCount = 0; ///< Prompts passed.
    /// At the hold prompt, frames held in a row; at the last, frames waited.
    unsigned _freezePressCount = 0;
    int _lastHeroRoom = 0;
    bool _doShowTextTryYourself = false;
    unsigned _framesToRestart = 0;
};

} // namespace plinkett
