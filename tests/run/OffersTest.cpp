/*
 * Checks the timed offers of a run, the two headstarts at its start and the save-me after the last
 * life, from the moment they slide in to the purchase, the skip or the timeout. The tests seed a
 * balance through the save data, tap the offers and compare the balance, the logged events and the
 * saved totals. Several tests note the screen position of an offer while it rests, because they
 * later tap that spot when the button is absent or still moving. A run counts as banked once its
 * saved totals change, which is what the frame counts wait for.
 */
#include "progress/GameProgress.h"
#include "run/RunTest.h"
#include "run/offers/TimedButton.h"

namespace plinkett {

namespace {

using OffersTest = RunTest;

/// The share of time on the save-me's meter, whether the offer is on show or not.
double savemeMeter()
{
    // Walks the display tree itself: from the row named holder1 to the TimedButton whose face
    // starts with the buttonSaveme picture, then to the timeMeter image in that offer's last
    // child. The horizontal scale of that image is the share, 1 being full.
    const auto isRow = [](const auto& a_child) { return a_child->name() == "holder1"; };
    const auto& row = static_cast<const Container&>(**std::ranges::find_if(currentRun().children(), isRow));
    for (const auto& child : row.children()) {
        auto* offer = dynamic_cast<TimedButton*>(child.get());
        // A child of the row that is no TimedButton leaves both pointers null and is passed over.
        const auto* face =
            offer != nullptr ? dynamic_cast<const Image*>(offer->button().children().front().get()) : nullptr;
        if (face != nullptr && face->picture().name == "buttonSaveme") {
            for (const auto& part : static_cast<const Container&>(*offer->children().back()).children()) {
                if (static_cast<const Image&>(*part).picture().name == "timeMeter") {
                    return part->scaleX();
                }
            }
        }
    }
    // Throwing makes a changed display tree fail the test instead of passing for some meter
    // reading.
    throw std::logic_error("no save-me offer");
}

TEST_F(OffersTest, HeadstartsShowWhenAffordableAndLastFiveSeconds)
{
    struct Case
    {
        int stars;
        int level;
        bool hasBasic;
        bool hasSuper;
    };
    // At level 0 the headstarts cost 1000 and 1500, so 999 stars show neither and 1499 just the
    // basic one. Level 5 lowers them to 500 and 1000, where 1000 stars cover both. The checks
    // after the loop go on with this last run.
    for (const Case each : {Case{999, 0, false, false}, {1499, 0, true, false}, {1000, 5, true, true}}) {
        run("", {{"stars", each.stars}, {"headstartDistanceLevel", each.level}});
        game.step(30);
        EXPECT_EQ(game.button("buttonHeadstart") != nullptr, each.hasBasic) << each.stars;
        EXPECT_EQ(game.button("buttonSuperheadstart") != nullptr, each.hasSuper) << each.stars;
    }
    EXPECT_EQ(game.text("buttonHeadstartPrice"), "500");
    EXPECT_EQ(game.text("buttonSuperheadstartPrice"), "1000");
    // Together with the 30 frames in the loop this comes to 300, which is five seconds at 60
    // frames each.
    game.step(70).screenshot("run-headstart-offers").step(200);

    const DisplayObject& face = *game.find("buttonHeadstart");
    const double restingY = face.stageBounds().y;
    EXPECT_EQ(game.stepUntil([&] { return face.stageBounds().y != restingY; }), 1) << "it leaves in the 301st frame";
    game.step(14);
    EXPECT_EQ(game.button("buttonHeadstart"), nullptr);
}

TEST_F(OffersTest, AnOfferSlidesWithItsMeterAndOnlyTheThreeOffersCarryAPrice)
{
    game.start(afterTutorial());
    TimedButton offer("buttonHeadstart");
    offer.setX(500);
    offer.setY(528);
    const Container& face = offer.button();
    EXPECT_EQ(face.position(), (Point{500, 528}));
    // The meter keeps a fixed offset from the face: 500 - 75 = 425 and 528 + 65 = 593.
    EXPECT_EQ(offer.children().back()->position(), (Point{425, 593})) << "the meter";
    EXPECT_EQ(offer.y(), 528);
    ASSERT_EQ(face.children().size(), 2U);
    EXPECT_EQ(static_cast<const TextField&>(*face.children().back()).text(), "14500");

    EXPECT_EQ(static_cast<const TextField&>(*TimedButton("buttonSaveme").button().children().back()).text(), "10");
    EXPECT_EQ(TimedButton("buttonPlay").button().children().size(), 1U);
}

TEST_F(OffersTest, AHeadstartCarriesHimUnharmedToItsRoom)
{
    struct Case
    {
        std::string_view button;
        int price;
        int rooms;
        std::string event;
    };
    for (const Case& each :
         {Case{"buttonHeadstart", 1000, 24, "Headstart button clicked | stars=1500 | headstartLevel=0"},
          {"buttonSuperheadstart", 1500, 48, "SuperHeadstart button clicked | stars=1500 | headstartLevel=0"}}) {
        run(KIOSK, {{"stars", 1500}});
        game.tap(each.button);
        EXPECT_THAT(game.events(), ElementsAre(each.event));
        EXPECT_EQ(GameProgress::stars, 1500 - each.price);
        // Six times the usual run speed of 10.
        EXPECT_EQ(hero().velocity.x, 60);

        runTo(game, 6 * ROOM);
        EXPECT_FALSE(hero().hasMode(PowerupType::Magnet));
        EXPECT_EQ(game.text("txtCash"), "10") << "the bottom row, and no doubling";
        game.screenshot("run-" + std::string(each.button)).stepUntil([] { return hero().powerupMode() == nullptr; });
        // The boost ends 215 into the target room: 24 * 1152 + 215 = 27863 for the basic one and
        // 55511 for the super one.
        EXPECT_NEAR(hero().x(), each.rooms * ROOM + 215, 5);
        // Both lives are left although the street he crossed has kiosks on it.
        EXPECT_EQ(lives(), 2U);

        // The saved total leaves 0 when the run is banked, so the flags below are read after that.
        game.stepUntil([this] { return game.saved("coinsTotal") != 0; });
        EXPECT_EQ(game.saved(each.rooms == 24 ? "headstartBasicUsed" : "headstartSuperUsed"), 1);
        EXPECT_EQ(game.saved("mission2IsDone"), false) << "day 2 was reached with a powerup";
    }
}

TEST_F(OffersTest, AHeadstartBoughtWhileItSlidesInIsPaidOnce)
{
    run("", {{"stars", 1000}});
    // Noted while the offer rests, as the taps after the retry must hit this spot during the
    // slide.
    const Point offer = game.waitForButton("buttonHeadstart").button("buttonHeadstart")->hitArea.center();
    pauseAndChoose("buttonRetry");
    waitForRestart();
    // The balance covers exactly one headstart, and the taps go on after the sale to show that it
    // is not repeated.
    for (int tap = 0; tap < 20; ++tap) {
        game.tap(offer);
    }
    EXPECT_EQ(timesLogged("Headstart button clicked"), 1);
    EXPECT_EQ(GameProgress::stars, 0U);
}

TEST_F(OffersTest, AHeadstartOfferedByARetrySellsOnlyOnceItHasComeIntoView)
{
    struct Case
    {
        std::string_view retry;
        std::function<void()> choose;
    };
    for (const Case& each : {Case{"from the pause overlay", [this] { game.tap("buttonPause").tap("buttonRetry"); }},
                             {"from the results", [this] {
                                  loseLives(game);
                                  game.tap("buttonRetry");
                              }}}) {
        run(KIOSK, {{"stars", 1500}, {"updgradePowerupsAskedCount", 2}});
        const Point offer = game.waitForButton("buttonHeadstart").button("buttonHeadstart")->hitArea.center();
        const Rect resting = game.find("buttonHeadstart")->stageBounds();
        const auto isInPlace = [&] {
            const DisplayObject* face = game.find("buttonHeadstart");
            return face != nullptr && face->stageBounds() == resting;
        };
        each.choose();
        // Read after the choice, so that whatever ending the run did to the balance is already in
        // the figure the taps are measured against.
        const std::uint32_t stars = GameProgress::stars;
        // The screen darkens, the offer comes in under the black, and the screen clears.
        for (int taps = 0; !isInPlace() && GameProgress::stars == stars; ++taps) {
            // The loop ends when the offer is in place or the balance moves; this bound stops it
            // if neither happens.
            ASSERT_LT(taps, 100) << each.retry;
            game.tap(offer);
        }
        EXPECT_EQ(GameProgress::stars, stars) << each.retry;
        EXPECT_EQ(timesLogged("Headstart button clicked"), 0) << each.retry;
        game.screenshot("run-offers-after-a-retry").tap(offer);
        // The sale also proves that the taps before it were aimed at the right spot.
        EXPECT_EQ(GameProgress::stars, stars - 1000) << "once in place it sells, " << each.retry;
    }
}

TEST_F(OffersTest, AHeadstartIsSoldOnlyWhileTheStarsStillCoverIt)
{
    run("", {{"stars", 1000}});
    const Point offer = game.waitForButton("buttonHeadstart").button("buttonHeadstart")->hitArea.center();
    // The offer was made to the balance at the start; nothing may spend what is no longer there.
    GameProgress::stars = 999;
    game.tap(offer);
    EXPECT_EQ(GameProgress::stars, 999U);
    EXPECT_FALSE(hero().hasMode(PowerupType::StartBoost));
    EXPECT_EQ(timesLogged("Headstart button clicked"), 0);
}

TEST_F(OffersTest, SaveMesDoubleInPriceLessTheUpgradeAndReviveHimWhereHeFell)
{
    // The prices double from 1 and drop by the level, but not below 1: 1, 2, 4, 8, 16 less 2
    // become 1, 1, 2, 6, 14. They add up to 24, and the 29 left over are one short of the sixth
    // price, 32 - 2 = 30.
    run(KIOSK, {{"savemeGems", 24 + 29}, {"savemeLevel", 2}});
    for (const char* price : {"1", "1", "2", "6", "14"}) {
        loseLives(game);
        const double fellAt = hero().x();
        game.waitForButton("buttonSaveme").step(60).screenshot("run-save-me");
        EXPECT_EQ(game.text("buttonSavemePrice"), price);
        game.tap("buttonSaveme");
        EXPECT_TRUE(currentRun().health().canBeHit()) << "the last hit started no blink";
        // He still stands where he fell in the last frames of the countdown; the powerup that
        // revives him then wears off after 300 more.
        game.step(179).screenshot("run-revived");
        EXPECT_EQ(hero().x(), fellAt);
        EXPECT_EQ(game.stepUntil([] { return hero().powerupMode() == nullptr; }), 300);
        EXPECT_EQ(lives(), 1U);
    }
    EXPECT_THAT(game.events(), Contains("Saveme used | stars=0 | savemeLevel=2 | savemeSpawnLevel=0").Times(5));

    loseLives(game);
    EXPECT_EQ(game.stepUntil([this] { return game.saved("savemeUsed") == 5; }), 59)
        << "a ring short of 30, so no offer";
    EXPECT_EQ(game.saved("savemeGems"), 29);
    EXPECT_EQ(game.saved("mission7IsDone"), true);
    EXPECT_EQ(game.saved("trackMain1HighscoreNoSaveMe"), 0);
    EXPECT_THAT(game.calls("playGames.submitScore"), testing::SizeIs(2));
}

TEST_F(OffersTest, ARetryPutsTheSaveMeBackToItsFirstPrice)
{
    // The first save-me takes 1 of the 3, and the 2 that remain just cover the doubled price, so a
    // second offer appears.
    run(KIOSK, {{"savemeGems", 3}});
    loseLives(game);
    game.waitForButton("buttonSaveme").tap("buttonSaveme");
    loseLives(game);
    EXPECT_EQ(game.waitForButton("buttonSaveme").text("buttonSavemePrice"), "2");
    pauseAndChoose("buttonRetry");
    waitForRestart();
    EXPECT_EQ(savemeMeter(), 1) << "hidden, and full again";
    loseLives(game);
    EXPECT_EQ(game.waitForButton("buttonSaveme").text("buttonSavemePrice"), "1");
}

TEST_F(OffersTest, ARunIsBankedOnceWhetherTheSaveMeIsSkippedOrRunsOutUnderAHeldSkip)
{
    run(KIOSK, {{"savemeGems", 1}});
    loseLives(game);
    game.tap("buttonSkip");
    const std::int64_t score = game.saved("scoreTotal").number();
    EXPECT_GT(score, 0);
    EXPECT_THAT(game.events(), Contains("Button skip saveMe"));

    game.tap("buttonRetry");
    waitForRestart();
    loseLives(game);
    // The press is held without a release, so the offer has to run out by itself, after the full
    // 315 frames.
    game.step(30).press(game.button("buttonSkip")->hitArea.center());
    EXPECT_EQ(30 + game.stepUntil([&] { return game.saved("scoreTotal") != score; }), 315);
    // Letting go over the place of the button and waiting on gives a late skip the chance to bank
    // the run again.
    game.release().step(400);
    // Both runs end at the same kiosks with the same score, so two bankings make exactly twice the
    // first; a third would show.
    EXPECT_EQ(GameProgress::scoreTotal, 2 * score);
    EXPECT_EQ(timesLogged("Main Track WinScreen"), 2);
    EXPECT_EQ(game.saved("savemeGems"), 1);
}

TEST_F(OffersTest, ARetryWhileTheOfferSlidesInLeavesNoInvisibleSkip)
{
    run(KIOSK, {{"savemeGems", 1}});
    loseLives(game);
    game.step(18);
    pauseAndChoose("buttonRetry");
    waitForRestart();
    // Clearing the records drops the retry's own event, so what remains could come only from these
    // taps.
    game.clearRecords().tap(Point{686, 545}).step(60).tap(Point{686, 545}).tap(Point{405, 532});
    EXPECT_THAT(game.events(), IsEmpty());
    // A skip that still answered would have ended the run and banked its score.
    EXPECT_EQ(game.saved("scoreTotal"), 0);
}

} // namespace

} // namespace plinkett
