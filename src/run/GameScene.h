#pragma once

#include "run/RunScene.h"
#include "run/RunTally.h"
#include "run/course/PowerupSpawns.h"
#include "run/hud/DayShower.h"
#include "run/hud/TrophyShower.h"
#include "run/offers/Offers.h"

namespace plinkett {

/// A run on the main track or a mission track: days and nights, stars, pickups, the offers, and the results.
class GameScene : public RunScene
{
public:
    GameScene(unsigned a_trackNum, TrackCategory a_trackCategory);

    void onExit() override;

    /// Books an objective now, and announces it with the run's results.
    void completeMission(Mission& a_mission) { _tally.completeMission(a_mission); }

private:
    std::unique_ptr<MissionRoomManager> makeRoomManager() override;
    void onBuilt() override;
    void runState() override;
    void showRoom(Room& a_room, double a_newX) override;
    void onHeroHitObject(CollisionComponent& a_collCom) override;
    void onLifeLost() override;
    void onLastLifeLost() override { _offers->offerSaveme(); }
    void onRetryGame() override;
    void onRestarted() override;
    void openPauseOverlay() override;
    void onReturnMenu() override;

    bool isMainTrack() const { return _trackCategory == TrackCategory::MAIN; }
    void playState();
    void gameOverState();
    void victoryState();

    void changeDayOrNight();
    void onHeroGotScore(unsigned a_score);
    void takeCoin(Coin& a_coin);
    void useHeadstart(Headstart a_kind);
    void useSaveme();
    void endTrack();
    void showResults(RunResults a_results);

    unsigned _trackNum;
    TrackCategory _trackCategory;
    RunTally _tally;
    PowerupSpawns _spawns;
    std::optional<Offers> _offers;
    std::shared_ptr<DayShower> _dayShower;
    std::shared_ptr<TrophyShower> _trophyShower;
    /// The results overlay, while it is up.
    std::shared_ptr<BaseScene> _screen;
    /// Where the last hit was taken, which is where a save-me puts the runner back.
    double _collX = 0;
};

} // namespace plinkett
