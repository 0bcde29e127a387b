/*
 * Checks how completed objectives are paid, saved and announced, and how the banner, level-up and
 * reward windows keep their times. Completing an objective marks it done, pays 200 stars, may
 * raise the level and may open a banner; titles that come close together share that banner, and a
 * level-up window follows it. Most tests act on the game and then count frames until a title, a
 * sound or a closed window appears, so the sums in the expectations are the windows' timetables.
 * Game progress is static state, which each test sets up anew by starting the game.
 */
#include "frame/windows/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/windows/LevelUpWindow.h"
#include "progress/windows/MissionDoneWindow.h"
#include "progress/windows/ShowRewardWindow.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

using namespace Objective;

class ObjectivesTest : public BlankSceneTest
{
public:
    static bool complete(std::size_t a_index, bool a_doShowBanner = true)
    {
        return GameProgress::completeMission(GameProgress::missions[a_index], a_doShowBanner);
    }

    static std::shared_ptr<MissionDoneWindow> announce(std::string_view a_title)
    {
        return MissionDoneWindow::announce(std::make_shared<MissionDoneWindow>(a_title));
    }

    // Compares the total number of sounds recorded, so a_count includes those played before the
    // call. The result is the number of frames stepped.
    int framesUntilSound(std::size_t a_count = 1)
    {
        return game.stepUntil([&] { return game.sounds().size() == a_count; });
    }

    // Asks first whether the text is shown, because it is read only while a window displays it.
    int framesUntilTitle(std::string_view a_title)
    {
        return game.stepUntil([&] { return game.shows("textName") && game.text("textName") == a_title; });
    }

    int framesUntilClosed()
    {
        return game.stepUntil([this] { return game.window().empty(); });
    }
};

// With 33 objectives at 200 stars the total is 6600, and 11 rises from level 1 end at 12. complete
// returns true when the level rises, which happens at indices 2, 5, 8 and so on. The repeated call
// asks for a banner, so the empty window at the end also shows that a finished objective announces
// nothing.
TEST_F(ObjectivesTest, EachPaysOnceAndEveryThirdRaisesTheLevel)
{
    startBlank();
    for (std::size_t index = 0; index < COUNT; ++index) {
        EXPECT_EQ(complete(index, false), index % 3 == 2) << index;
        EXPECT_FALSE(complete(index));
    }
    EXPECT_EQ(GameProgress::stars, 6600U);
    EXPECT_EQ(GameProgress::coinsTotal, 6600U);
    EXPECT_EQ(GameProgress::level, 12U);
    EXPECT_EQ(game.window(), "");
    EXPECT_THAT(Texts(game.events().end() - 2, game.events().end()),
                ElementsAre("Objective completed | name=CHAMPION", "LevelUp | level=12"));
}

// Two objectives are already done, so BEGINNER is the third and brings level 2. They need not be
// neighbours: missions 7, 8 and 1 count together. The listener examines each flush, so a save made
// between the payment and the level change would fail.
TEST_F(ObjectivesTest, NoSaveHoldsAnObjectiveWithoutItsRewardAndLevel)
{
    startBlank({{"stars", 5}, {"mission7IsDone", true}, {"mission8IsDone", true}});
    int saves = 0;
    const Subscription watch = game.store.flushes.listen([&saves](const SaveData& a_save) {
        ++saves;
        EXPECT_EQ(a_save.at("mission1IsDone"), true);
        EXPECT_EQ(a_save.at("stars"), 205);
        EXPECT_EQ(a_save.at("level"), 2);
    });
    // The reward window's closing action saves. Completing the objective displaces this window, so
    // that save happens in the middle of the completion and must already hold all three changes.
    ShowRewardWindow::open(5, GameProgress::save);

    complete(BEGINNER);
    EXPECT_EQ(saves, 2) << "the displaced window's and the hub's";
    EXPECT_EQ(game.window(), "MissionDoneWindow");
}

// The timetable is 24 frames to slide in to x 568, 240 at rest and 23 more until the exit action.
// The mark and the sound come 61 frames into the rest; with the 30 stepped afterwards, 240 - 61 -
// 30 = 149 remain before it moves again.
TEST_F(ObjectivesTest, OneBannerKeepsItsTimesAndThenRunsItsExitAction)
{
    startBlank();
    bool hasExited = false;
    const auto banner = announce("POWER COLLECTOR");
    banner->onExitCallB = [&hasExited] { hasExited = true; };

    EXPECT_EQ(game.stepUntil([&banner] { return banner->x() == 568; }), 24);
    EXPECT_FALSE(game.shows("okMark"));
    EXPECT_EQ(framesUntilSound(), 61);
    game.step(30).screenshot("objectiveBanner");
    EXPECT_EQ(game.find("okMark")->scaleX(), 0.6);
    EXPECT_EQ(game.stepUntil([&banner] { return banner->x() < 568; }), 240 - 61 - 30);
    EXPECT_EQ(game.stepUntil([&hasExited] { return hasExited; }), 23);
    EXPECT_THAT(game.sounds(), ElementsAre("achievementGot"));
}

// A title with another one waiting behind it is shown for 120 frames, and the last one for the
// full 240. The three completions raise the level once, and its window opens only after the banner
// has left. The final gem sound belongs to the level-up window.
TEST_F(ObjectivesTest, CompletionsShareOneBannerAndOneLevelUpFollows)
{
    startBlank();
    for (const Index objective : {JOGGER, RUNNER, CHAMPION}) {
        complete(objective);
    }
    EXPECT_EQ(framesUntilTitle("RUNNER"), 24 + 120);
    EXPECT_EQ(framesUntilTitle("CHAMPION"), 120);
    EXPECT_EQ(game.stepUntil([this] { return game.window() == "LevelUpWindow"; }), 240 + 23);
    game.step(24);
    EXPECT_EQ(game.text("textLevel"), "2");
    EXPECT_THAT(game.sounds(), ElementsAre("achievementGot", "achievementGot", "achievementGot", "gem"));
}

TEST_F(ObjectivesTest, ATitleThatComesWhileTheBannerLeavesIsStillAnnounced)
{
    startBlank();
    int exits = 0;
    announce("FIRST")->onExitCallB = [&exits] { ++exits; };
    // Ten frames into the slide out, after 24 frames of entry and 240 of rest.
    game.step(24 + 240 + 10);
    announce("LATE");

    framesUntilTitle("LATE");
    // The exit action set for the first title must wait until the late one has been shown too, and
    // then run once.
    EXPECT_EQ(exits, 0);
    framesUntilClosed();
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(game.sounds(), ElementsAre("achievementGot", "achievementGot"));
}

// The time of a title is settled when it appears. FIRST came alone and so has 240 frames; SECOND,
// added after 100 of them, waits the other 140 instead of cutting FIRST to 120. Being last, it
// then gets 240 of its own.
TEST_F(ObjectivesTest, ATitleAddedUnderTheLastOneWaitsForItsTimeAndThenHasTheLastOnesTime)
{
    startBlank();
    const auto banner = announce("FIRST");
    game.step(24 + 100);
    announce("SECOND");

    EXPECT_EQ(framesUntilTitle("SECOND"), 140);
    EXPECT_EQ(game.stepUntil([&banner] { return banner->x() < 568; }), 240);
}

// The banner is displaced after 30 frames, before its sound, which is due at 24 + 61. The 400
// frames that follow are longer than its whole timetable, so a leftover timer would have time to
// play the sound or run the action.
TEST_F(ObjectivesTest, ADisplacedBannerMakesNoSoundAndRunsNoExitAction)
{
    startBlank();
    const auto banner = announce("FIRST");
    banner->onExitCallB = [] { ADD_FAILURE(); };
    game.step(30);
    WindowManager::instance().addWindow(std::make_shared<LevelUpWindow>());

    game.step(400);
    EXPECT_THAT(game.sounds(), ElementsAre("gem"));
}

// Closing the first reward window opens a second, so a reward window is still up after both
// completions. The two titles then have to appear one after the other once the way is free.
TEST_F(ObjectivesTest, BannersThatHaveToWaitJoinEachOther)
{
    startBlank({{"stars", 10}});
    ShowRewardWindow::open(5, [] { ShowRewardWindow::open(5); });
    complete(JOGGER);
    complete(RUNNER);
    EXPECT_EQ(game.window(), "ShowRewardWindow");

    framesUntilTitle("JOGGER");
    framesUntilTitle("RUNNER");
}

TEST_F(ObjectivesTest, TheLevelUpWindowShowsTheLevelOfItsMakingAndKeepsItsTimes)
{
    startBlank({{"level", 12}});
    WindowManager::instance().addWindow(std::make_shared<LevelUpWindow>());
    // The window took its level when it was constructed, so this later change must not reach its
    // text.
    GameProgress::level = 13;

    EXPECT_EQ(framesUntilSound(), 24);
    EXPECT_EQ(game.screenshot("levelUp").text("textLevel"), "12");
    // The 180 frames count from the opening, not from the sound at 24, and 23 more pass until the
    // window is gone: 203 in all.
    EXPECT_EQ(framesUntilClosed(), 180 - 24 + 23);
}

// Each frame is given twice the usual time, yet the counts stay at 24 + 61 and 24. Animations
// driven by elapsed time would reach their sounds in fewer frames.
TEST_F(ObjectivesTest, TheWindowsAnimateInFramesWhateverTimeAFrameTakes)
{
    startBlank();
    const auto framesUntilSoundAtHalfSpeed = [this] {
        // Counts from the sounds already heard, so that the helper can be used twice. PATIENCE
        // ends the loop if no new sound comes.
        const std::size_t heard = game.sounds().size();
        int frames = 0;
        while (game.sounds().size() == heard && frames < HeadlessGame::PATIENCE) {
            game.main().frame(2 * FRAME_SECONDS);
            ++frames;
        }
        return frames;
    };
    announce("FIRST");
    EXPECT_EQ(framesUntilSoundAtHalfSpeed(), 24 + 61);
    WindowManager::instance().addWindow(std::make_shared<LevelUpWindow>());
    EXPECT_EQ(framesUntilSoundAtHalfSpeed(), 24);
}

// The window shows a payment already contained in the balance: of 1200 stars it counts the last
// 500, from 700 up. Both passes start from 700, so opening the window adds no stars. The count
// stands still for 59 frames and moves on the 60th. Reaching 1200 takes 34 steps, because 33 steps
// of 15 give 495 and the last adds the remaining 5.
TEST_F(ObjectivesTest, TheRewardIsCountedUpFifteenStarsAFrame)
{
    BaseScene& screen = startBlank({{"stars", 1200}, {"savemeGems", 3}});
    // Gives the screen one button, so that the closing action can tell from liveButtons whether
    // the screen accepts input again.
    ButtonManager::addButton(screen, {0, 0, 10, 10}, onRelease([] {}), screen);
    for (const auto& [doTween, slideFrames] : {std::pair{true, 14}, {false, 0}}) {
        int closes = 0;
        ShowRewardWindow::open(
            500,
            [&closes] {
                ++closes;
                EXPECT_THAT(ButtonManager::liveButtons(), Not(IsEmpty())) << "the screen answers again";
            },
            doTween);
        EXPECT_EQ(game.step(30).shows("shopBarTotalStars"), !doTween);
        EXPECT_EQ(game.clearRecords().step(29).text("textCash"), "700");
        EXPECT_EQ(game.step().text("textCash"), "715");
        EXPECT_EQ(framesUntilSound(), 33);
        EXPECT_THAT(game.screenshot("reward").texts(), ElementsAre("1200", "3"));
        EXPECT_FALSE(game.interstitials.isDisplayAllowed);

        // After the sound the window rests for 59 frames. The tweened form needs 14 more to slide
        // away.
        EXPECT_EQ(framesUntilClosed(), 59 + slideFrames);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(game.interstitials.isDisplayAllowed);
    }
}

// Each case earns stars in a different way and ends with a reward window on screen. The number
// shown is then followed frame by frame, and its sequence has to run from the balance before the
// reward to the balance after it.
TEST_F(ObjectivesTest, EachKindOfRewardIsCountedUpFromTheBalanceBeforeItToTheBalanceWithIt)
{
    const auto openFreeStars = [this](SaveData a_save) {
        game.start(afterTutorial(std::move(a_save))).tap("buttonShop").waitForScene("ShopScene");
        game.step(24).tap("buttonShopStars").waitForButton("buttonShopExit");
    };
    const SaveData threeClaimed{
        {"stars", 300}, {"hasLikedFacebook", true}, {"hasFollowedTwitter", true}, {"hasLikedGooglePlus", true}};
    struct Case
    {
        const char* reward;
        std::function<void()> earn;
        std::uint32_t from;
        std::uint32_t to;
    };
    const Case cases[]{
        {"a rating and a visit that the last game left pending",
         [this] {
             game.start(
                 afterTutorial({{"stars", 300}, {"isPendingRatedPrize", true}, {"pendingHasFollowedTwitter", true}}));
         },
         300, 300 + 1000 + 500},
        {"a visit from the main menu",
         [this] {
             game.start(afterTutorial({{"stars", 300}})).tap("gplus_logo").deactivate().activate();
         },
         300, 300 + 500},
        {"a rating, back on the track selection",
         [this] {
             game.start(afterTutorial({{"stars", 300}})).tap("buttonPlay").waitForScene("TrackSelectionScene");
             // Sets the flag that a rating leaves behind; going to the background and returning
             // then makes the game pay it.
             GameProgress::isPendingRatedPrize = true;
             game.deactivate().activate();
         },
         300, 300 + 1000},
        {"a visit from the free-stars tab",
         [&] {
             openFreeStars({{"stars", 300}});
             game.tap("followTwitter").deactivate().activate();
         },
         300, 300 + 500},
        // Its objective's banner comes first, and the count starts above the objective's reward.
        {"a connection that claims the last free stars",
         [&] {
             openFreeStars(threeClaimed);
             game.tap("connectToFacebook");
         },
         300 + 200, 300 + 200 + 500},
    };
    for (const auto& [reward, earn, from, to] : cases) {
        earn();
        game.waitForWindow("ShowRewardWindow");
        std::vector<std::uint32_t> balances;
        while (game.window() == "ShowRewardWindow") {
            // The number is read only while the window is visible and shows it; repeated values
            // are dropped, so the standstill at either end counts once.
            if (WindowManager::instance().window()->isVisible() && game.shows("textCash")) {
                const auto balance = static_cast<std::uint32_t>(std::stoul(game.text("textCash")));
                if (balances.empty() || balances.back() != balance) {
                    balances.push_back(balance);
                }
            }
            game.step();
        }
        std::vector<std::uint32_t> expected;
        // For 300 to 800 this gives 300, 315 and so on up to 795, and the end value follows. The
        // loop stops below the end, so a range divisible by 15, such as 300 to 1800, does not list
        // its end twice.
        for (std::uint32_t balance = from; balance < to; balance += 15) {
            expected.push_back(balance);
        }
        expected.push_back(to);
        EXPECT_EQ(balances, expected) << reward;
    }
}

TEST_F(ObjectivesTest, PendingRewardsArePaidOnceAtTheStart)
{
    struct Case
    {
        Texts flags;
        int stars;
        const char* window;
    };
    // The sums consist of 1000 for a rating, 500 for each pending visit and 200 for each objective
    // completed by them. So 700 is one visit and one objective, and 2900 is a rating, three visits
    // and two objectives. In the fourth case nothing is pending, but the four claimed flags
    // complete an objective worth 200. A banner takes precedence over the reward window.
    const Case cases[]{
        {{"isPendingRatedPrize", "pendingHasFollowedTwitter"}, 1500, "ShowRewardWindow"},
        {{"pendingHasLikedFacebook"}, 700, "MissionDoneWindow"},
        {{"pendingHasLikedFacebook", "pendingHasFollowedTwitter", "pendingHasLikedGooglePlus", "isPendingRatedPrize",
          "hasConnectedToFacebook"},
         2900,
         "MissionDoneWindow"},
        {{"hasLikedFacebook", "hasFollowedTwitter", "hasLikedGooglePlus", "hasConnectedToFacebook"},
         200,
         "MissionDoneWindow"},
        {{}, 0, ""},
    };
    for (const auto& [flags, stars, window] : cases) {
        SaveData save;
        for (const std::string& flag : flags) {
            save[flag] = true;
        }
        EXPECT_EQ(game.start(save).window(), window) << stars;
        EXPECT_EQ(game.saved("stars"), stars);
        // Interstitial ads are held back just while the reward window is open.
        EXPECT_EQ(game.interstitials.isDisplayAllowed, std::string_view(window) != "ShowRewardWindow") << stars;
        if (std::string_view(window) == "ShowRewardWindow") {
            EXPECT_EQ(game.step(59).text("textCash"), "0") << "the whole payment is counted up";
        }

        game.step(110).screenshot("pendingReward" + std::to_string(stars));
        // The payment was made at the start, so asking again finds nothing to report and leaves
        // the saved stars as they were.
        EXPECT_EQ(GameProgress::reportPendingResults(), 0U);
        EXPECT_EQ(game.saved("stars"), stars);
    }
}

} // namespace
} // namespace plinkett
