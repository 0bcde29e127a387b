/*
 * Measures how the runner jumps, scores, gets hurt and passes through his power-up modes, in units
 * of distance and in frames. Some tests play a run, with upgrade levels in the save to bring the
 * power-ups out; others put a lone Hero or HeroBody to work and drive it directly, without a
 * track. A run begins at x -3400 and normal speed is 10 a frame, and many of the expected
 * distances and scores are worked out from these two.
 */
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "run/RunTest.h"

namespace plinkett {

namespace {

using HeroTest = RunTest;

TEST_F(HeroTest, JumpsHigherAndFurtherTheLongerTheTouchIsHeld)
{
    // The length tells the time in the air: at 10 a frame, 220 is 22 frames for the shortest touch
    // and 560 is 56 for the longest.
    struct Jump
    {
        int heldFrames;
        int height;
        int length;
    };
    run("");
    for (const Jump jump : {Jump{1, 99, 220}, {5, 147, 270}, {10, 199, 330}, {20, 276, 420}, {37, 324, 560}}) {
        game.step(5).clearRecords().press(JUMP_SPOT);
        const Point takeOff = hero().position();
        double top = takeOff.y;
        // He still stands on the ground when the loop starts, so the first frame is let through
        // unchecked. Without that the loop would end before he took off.
        for (int frame = 1; frame == 1 || !hero().collision.isOnGround; ++frame) {
            game.step();
            // y grows downwards, so the top of the jump is the smallest y seen.
            top = std::min(top, hero().y());
            if (frame == jump.heldFrames) {
                game.release();
            }
        }
        EXPECT_NEAR(takeOff.y - top, jump.height, 0.75) << jump.heldFrames;
        EXPECT_EQ(hero().x() - takeOff.x, jump.length) << jump.heldFrames;
        EXPECT_EQ(timesPlayed("jump1"), 1);
        EXPECT_EQ(timesPlayed("land1"), 1);
    }
}

// 50 frames at 10 a frame and 2 points a unit make 1000. A long jump takes about 56 frames, so in
// 150 held frames he takes off near 1, 57 and 113, three times, and the brief landings between add
// no points.
TEST_F(HeroTest, ScoresOnTheGroundOnlyAndJumpsAgainWhileHeld)
{
    run("");
    game.step(50);
    EXPECT_EQ(game.text("txtInfo"), "1000");
    EXPECT_THAT(game.sounds(), testing::IsSupersetOf({"step1", "step2"}));

    game.press(JUMP_SPOT).step(150);
    EXPECT_EQ(timesPlayed("jump1"), 3);
    EXPECT_EQ(game.text("txtInfo"), "1000");
}

TEST_F(HeroTest, TouchesOnButtonsAndInThePauseCornerAreNoJumps)
{
    run("", {{"stars", 1000}});
    const Point offer = game.waitForButton("buttonHeadstart").button("buttonHeadstart")->hitArea.center();
    game.press({3, 3}).step(5).release().step();
    // What counts is where the touch began: pressed on the button and then slid to the jump spot,
    // it must still not make him jump.
    game.press(offer).step(5).moveTo(JUMP_SPOT).step(5).release().step();
    EXPECT_EQ(timesPlayed("jump1"), 0);

    game.tap(offer + Point{281, 0});
    EXPECT_EQ(timesPlayed("jump1"), 1) << "the super headstart is not on offer, so its place is just stage";
}

// The first hit takes one of two lives and starts a blink during which further hits do not count,
// so the booth at 800 costs nothing. Alpha 0 is a dark moment of that blink, and alpha 1 shows
// that it is over.
TEST_F(HeroTest, TheFirstHitBlinksAndTheSecondThrowsHimOff)
{
    run(KIOSK + building("buildingBooth", 800, 44, 84));
    runTo(game, 500);
    EXPECT_EQ(lives(), 2U) << "boxes that only touch do not hit";
    game.step();
    EXPECT_EQ(lives(), 1U);
    game.step(3).screenshot("run-hit");
    EXPECT_GT(game.find("buildingKiosk")->height(), 65) << "it wobbles";
    game.step(3);
    EXPECT_EQ(hero().alpha(), 0);

    runTo(game, 1650);
    EXPECT_EQ(lives(), 1U) << "the booth came within the blink";
    EXPECT_EQ(hero().alpha(), 1);
    EXPECT_EQ(game.find("extraLife")->alpha(), 0.5);
    game.step();
    EXPECT_EQ(lives(), 0U);
    // Two hits were taken but one event is logged, for the hit that ends the run.
    EXPECT_THAT(game.events(), ElementsAre("Hero collided"));
    game.step(45);
    EXPECT_FALSE(hero().isVisible());
}

// With a building in the way, the shield saves the life and goes 60 frames later. With none it
// lasts 1728 + 2 * 576 = 2880, and the 10 on top is one more frame of running.
TEST_F(HeroTest, AShieldLastsItsDistanceOrUntilASecondAfterAHit)
{
    run(building("buildingKiosk", 900, 64, 60), {{"shieldSpawnLevel", 5}, {"shieldDurationLevel", 2}});
    // The first roll of this seed succeeds.
    take("shieldPowerupItem");
    game.step(40).screenshot("run-shield");
    EXPECT_TRUE(game.isSounding("shield"));
    runTo(game, 890);
    EXPECT_EQ(game.stepUntil([] { return !hero().hasMode(PowerupType::Shield); }), 60);
    EXPECT_EQ(lives(), 2U);
    EXPECT_FALSE(game.isSounding("shield"));

    run("", {{"shieldSpawnLevel", 5}, {"shieldDurationLevel", 2}});
    take("shieldPowerupItem");
    const double start = hero().x();
    game.stepUntil([] { return !hero().hasMode(PowerupType::Shield); });
    EXPECT_EQ(hero().x() - start, 1728 + 2 * 576 + 10);
}

// Level 5 adds five rooms to the first, so the boost spans six. During it taps do not make him
// jump, and the boost's sounds replace the music.
TEST_F(HeroTest, ABoostTakesTheMusicAndTheJumpUntilItSlowsDown)
{
    run("", {{"boostSpawnLevel", 5}, {"boostDistanceLevel", 5}});
    take("boostPowerupItem");
    const double start = hero().x();
    game.clearRecords().step(10).screenshot("run-boost").tap(JUMP_SPOT).step(30).tap(JUMP_SPOT);
    EXPECT_EQ(hero().velocity.x, 17);
    EXPECT_EQ(timesPlayed("jump1"), 0);
    EXPECT_TRUE(game.isSounding("boost") && game.isSounding("boostBurn") && !game.isSounding("musicGame1"));

    // Normal speed is back about 300 before the full distance. The 18 and the tolerance allow for
    // where frames of up to 17 units happen to end.
    game.stepUntil([] { return hero().velocity.x == 10; });
    EXPECT_NEAR(hero().x() - start, 6 * ROOM - 300 + 18, 9);
    // From the full distance on, the mode lasts another 120 frames at normal speed, and the music
    // is back once it has ended.
    runTo(game, start + 6 * ROOM);
    EXPECT_EQ(game.stepUntil([] { return hero().powerupMode() == nullptr; }), 120);
    EXPECT_TRUE(game.isSounding("musicGame1") && !game.isSounding("boost"));
}

// Starting a mode ends the one before it, and that ending must not reset the speed or stop the
// sound that belongs to the new mode.
TEST_F(HeroTest, ANewModeIsNotUndoneByTheOldOne)
{
    game.start();
    Container scene;
    const Layers layers = addLayers(scene);
    const auto runner = scene.add<Hero>(Point{20, 20}, layers);

    runner->startPowerupMode<BoostPowerupMode>();
    runner->startPowerupMode<StartBoostPowerupMode>(Headstart::Basic);
    EXPECT_EQ(runner->velocity.x, 60);
    EXPECT_TRUE(game.isSounding("boost"));

    runner->startPowerupMode<ShieldPowerupMode>();
    game.clearRecords();
    runner->startPowerupMode<ShieldPowerupMode>();
    // The old shield ends before the new one starts its sound. The other way round, the ending
    // could silence the loop just begun, although both are shields.
    EXPECT_THAT(game.sounds(), ElementsAre("powerupEnd", "shield", "powerupStart"));
    EXPECT_TRUE(game.isSounding("shield"));
    EXPECT_EQ(runner->velocity.x, 10);
}

// Each upgrade in turn is raised to MAX_LEVEL with the others at 0, and each mode is then run to
// its end. A mode that read an upgrade not its own would run too far in that round.
TEST_F(HeroTest, EachModeLastsByItsOwnUpgradeAndNoOther)
{
    struct Mode
    {
        std::string_view name;
        std::function<void(Hero&)> start;
        std::string_view upgrade; ///< Empty where no upgrade lengthens it.
        double distance;          ///< Run at level 0, until the mode has ended.
        double distancePerLevel;
    };
    // Posts a contact straight to the runner's collision component, as if he had touched an item,
    // so no item has to be placed in the scene.
    const auto pickUp = [](CollisionTag a_tag) {
        return [a_tag](Hero& a_runner) {
            CollisionComponent pickup{{10, 10}, nullptr, a_tag};
            a_runner.collision.postContact(Contact::Hit, &pickup);
        };
    };
    const Mode modes[]{
        // The last 120 frames blink at normal speed.
        {"speed", pickUp(CollisionTag::SpeedPowerup), UpgradeNames::BOOST, ROOM + 120 * 10, ROOM},
        {"shield", pickUp(CollisionTag::ShieldPowerup), UpgradeNames::SHIELD, 1728, 576},
        {"magnet", pickUp(CollisionTag::SuperMagnetPowerup), "", 240 * 10, 0},
        // From the start of a run to 200 past the 24th or the 48th room.
        {"headstart", [](Hero& a_runner) { a_runner.startPowerupMode<StartBoostPowerupMode>(Headstart::Basic); }, "",
         3400 + 24 * ROOM + 200, 0},
        {"super headstart", [](Hero& a_runner) { a_runner.startPowerupMode<StartBoostPowerupMode>(Headstart::Super); },
         "", 3400 + 48 * ROOM + 200, 0},
        {"save-me grace", [](Hero& a_runner) { a_runner.startPowerupMode<SavemePowerupMode>(); }, "", 300 * 10, 0},
    };

    game.start();
    Container scene;
    const Layers layers = addLayers(scene);
    std::vector<std::string_view> raisedOnes{""};
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        raisedOnes.push_back(upgrade.name);
    }
    for (const std::string_view raised : raisedOnes) {
        for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
            *upgrade.level = upgrade.name == raised ? UpgradeLevels::MAX_LEVEL : 0;
        }
        for (const Mode& mode : modes) {
            const auto runner = scene.add<Hero>(Point{20, 20}, layers);
            // The headstarts end at a fixed place on the track and not after a fixed length, so
            // the distances in the table hold only from the start of a run.
            runner->setX(-3400);
            mode.start(*runner);
            // The magnet is asked for separately from powerupMode, and the mode under test counts
            // as ended only when neither is on.
            const auto isOn = [&runner] {
                return runner->powerupMode() != nullptr || runner->hasMode(PowerupType::Magnet);
            };
            ASSERT_TRUE(isOn()) << mode.name;
            while (isOn()) {
                runner->update(false);
            }
            // Levels count only where the raised upgrade is the mode's own: the shield then runs
            // 1728 + MAX_LEVEL * 576, and any other upgrade leaves it at 1728. The tolerance of 20
            // is two frames at normal speed.
            const double levels = mode.upgrade == raised ? UpgradeLevels::MAX_LEVEL : 0;
            EXPECT_NEAR(runner->x() + 3400, mode.distance + levels * mode.distancePerLevel, 20)
                << mode.name << " with " << (raised.empty() ? "nothing" : raised) << " raised";
            runner->removeFromParent();
        }
    }
}

// Skins count from 0 but pictures from 1, so skin 1 shows hero2 and skin 2 shows hero3. Standing
// uses the heroJump_ pictures whatever the skin.
TEST_F(HeroTest, ANewSkinRunsAndJumpsInItsOwnPicturesAndStandsInTheOldOnes)
{
    game.start();
    Clock clock;
    HeroBody body(clock, 0);
    body.updateSkin(1);
    const auto shows = [&body](HeroBody::Look a_look) {
        body.playAnimation(a_look);
        return body.design().picture().name;
    };
    EXPECT_THAT(shows(HeroBody::Look::Run), StartsWith("hero2Run_"));
    EXPECT_THAT(shows(HeroBody::Look::Jump), StartsWith("hero2Jump_"));
    EXPECT_THAT(shows(HeroBody::Look::Stand), StartsWith("heroJump_"));

    body.updateSkin(2);
    EXPECT_THAT(body.design().picture().name, StartsWith("hero3Run_")) << "a standing runner starts out running";
    EXPECT_THAT(shows(HeroBody::Look::Stand), StartsWith("heroJump_"));
}

TEST_F(HeroTest, TheMagnetGathersAFieldThatCountsDouble)
{
    run("", {{"level", 3}});
    // Half a thousand short of room 5 the magnet is on and the field not yet gathered. By room 6
    // all of it is in, and by room 7 the magnet has worn off.
    runTo(game, 5 * ROOM - 500);
    EXPECT_TRUE(hero().hasMode(PowerupType::Magnet));
    game.screenshot("run-star-field").step(45).screenshot("run-magnet");
    runTo(game, 6 * ROOM);
    EXPECT_EQ(game.text("txtCash"), "120");
    // Distance gives 2 points a unit from the start at -3400. The 120 stars score three each at
    // level 3, which adds 360.
    EXPECT_EQ(std::stod(game.text("txtInfo")), (hero().x() + 3400) * 2 + 120 * 3);
    EXPECT_LT(timesPlayed("starPickup"), 25) << "at most one in four frames";
    runTo(game, 7 * ROOM);
    EXPECT_FALSE(hero().hasMode(PowerupType::Magnet));
}

TEST_F(HeroTest, ALifeRingIsHisAtOnce)
{
    run("", {{"savemeSpawnLevel", 5}, {"savemeGems", 2}});
    game.stepUntil([this] { return game.shows("savemePowerupItem"); }, 20000);
    game.step(50).screenshot("run-life-ring");
    take("savemePowerupItem");
    // The gem count rises from 2 to 3 while the run goes on, without waiting for its end to be
    // banked.
    EXPECT_EQ(GameProgress::savemeGems, 3U);
}

} // namespace

} // namespace plinkett
