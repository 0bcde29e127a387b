/*
 * Buys upgrades in the shop's first tab and checks prices, meters, objectives, events and the
 * windows that ask before a purchase. A tap on a slot leads either to a question, whose yes pays
 * and saves, or to a report of missing stars, which iOS follows with a prompt that leads to the
 * free stars. The five levels of an upgrade cost 100, 1000, 4800, 9600 and 14500, and the starting
 * balances are picked from these sums. Objectives completed on the way pay 200 each and can push
 * an open question aside, so their rewards appear in the totals.
 */
#include "engine/display/Clip.h"
#include "frame/windows/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "shop/ShopTest.h"
#include "shop/windows/NeedMoreStarsWindow.h"
#include "shop/windows/ShopConfirmWindow.h"
#include "shop/windows/UpgradePowerupsWindow.h"

namespace plinkett {
namespace {

class UpgradesTest : public ShopTest
{
public:
    // The meter is a clip whose frame number equals the level, so frame 2 stands for level 2. A
    // name that is not a Clip makes the cast throw.
    std::size_t meter(const std::string& a_key) const
    {
        return dynamic_cast<Clip&>(*game.find(a_key + "Pylvas")).currentFrame();
    }
};

TEST_F(UpgradesTest, TheExactPriceBuysALevelAndOneStarShortDoesNot)
{
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        // The second level costs 1000, and 1099 - 1000 leaves 99, one star short of the 100 for a
        // first level elsewhere. One save thus tests both sides of the limit.
        openShop({{"stars", 1099}, {"minutesPlayedTotal", 7}, {"savemeLevel", 1}}, platform);
        game.tap("saveMeHolder").step(30).screenshot("shop-confirm-upgrade");
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"LIFERING", "SAVE  ME  COSTS  \n1  LIFERING  LESS"}));
        answer(true);
        EXPECT_EQ(game.saved("stars"), 99);
        EXPECT_EQ(game.saved("savemeLevel"), 2);
        EXPECT_EQ(game.text("textCash"), "99");
        EXPECT_EQ(game.text("saveMePrice"), "4800");
        EXPECT_EQ(meter("saveMe"), 2U);

        game.tap("starValueHolder");
        EXPECT_EQ(game.window(), platform == PlatformName::Ios ? "NeedMoreStarsWindow" : "");
        EXPECT_EQ(GameProgress::stars, 99U);
        EXPECT_THAT(game.events(), ElementsAre("Saveme Upgrade clicked | minutesPlayed=7 | coins=1099 | currLevel=1",
                                               "Saveme Upgrade bought | minutesPlayed=7 | coins=99 | newLevel=2",
                                               "StarValue Upgrade No Cash | minutesPlayed=7 | coins=99 | currLevel=0"));

        // Starts over with exactly 100 to show that a price equal to the balance is accepted and
        // leaves 0.
        openShop({{"stars", 100}}, platform);
        buy("starValue");
        EXPECT_EQ(game.saved("stars"), 0);
        EXPECT_EQ(game.saved("starValueLevel"), 1);
    }
}

TEST_F(UpgradesTest, EachSlotReportsMissingStarsUnderItsOwnName)
{
    // With no stars on Android a tap opens no window, so the slots can be tapped one after
    // another.
    openShop().screenshot("shop-upgrades-new");
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        game.tap(std::string(upgrade.name) + "Holder");
    }
    Texts names;
    for (const std::string& event : game.events()) {
        // Cuts off the minutes, coins and level, and keeps the name of the event.
        names.push_back(event.substr(0, event.find(" |")));
    }
    // Ten slots give eleven names, because the shield's duration reports the click as well before
    // it finds the stars missing.
    EXPECT_THAT(
        names, ElementsAre("StarValue Upgrade No Cash", "StarCount Upgrade No Cash", "ShieldDuration Upgrade clicked",
                           "ShieldDuration Upgrade No Cash", "StarMagnet Upgrade No Cash",
                           "BoostDistance Upgrade No Cash", "ShieldSpawn Upgrade No Cash", "BoostSpawn Upgrade No Cash",
                           "Headstart Upgrade No Cash", "Saveme Upgrade No Cash", "SavemeSpawn Upgrade No Cash"));
}

TEST_F(UpgradesTest, AllFiftyLevelsCanBeBoughtAndEachRoundCompletesAnObjective)
{
    // Ten upgrades at 30000 each make 300000. The purchases use up all of it, and what remains at
    // the end is the reward of the five objectives.
    constexpr int ALL_LEVELS_PRICE = 10 * (100 + 1000 + 4800 + 9600 + 14500);
    openShop({{"stars", ALL_LEVELS_PRICE}});
    unsigned level = 0;
    for (const std::string objective : {"mission6", "mission14", "mission21", "mission26", "mission31"}) {
        ++level;
        for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
            // Checked before every purchase, so the objective may complete with the tenth upgrade
            // of the round and no sooner.
            EXPECT_EQ(game.saved(objective + "IsDone"), false);
            buy(std::string(upgrade.name));
            EXPECT_EQ(game.saved(std::string(upgrade.storeKey)), level);
            EXPECT_EQ(meter(std::string(upgrade.name)), level);
            if (level == UpgradeLevels::MAX_LEVEL && upgrade.name == UpgradeNames::BOOST) {
                game.step(30).screenshot("shop-upgrades-partly");
            }
        }
        // buy returns as soon as the question has given way to another window, which finds the
        // objective's window still open here.
        EXPECT_EQ(game.window(), "MissionDoneWindow");
        EXPECT_EQ(game.saved(objective + "IsDone"), true);
    }
    EXPECT_EQ(game.saved("stars"), 5 * 200);
    EXPECT_EQ(game.text("textCash"), "1000");
    EXPECT_EQ(game.events().back(), "SavemeSpawn Upgrade bought | minutesPlayed=1 | coins=1000 | newLevel=5");

    game.waitForButton("buttonShopExit").screenshot("shop-upgrades-full");
    EXPECT_FALSE(game.shows("buttonShopUpgradeItem"));
    // A slot at its highest level has no button left to tap by name, so a fixed point on the stage
    // is used.
    game.clearRecords().tap({118, 278});
    EXPECT_THAT(game.events(), IsEmpty());
}

TEST_F(UpgradesTest, MaxingTheLastUpgradeCompletesEveryUpgradeObjectiveStillOpen)
{
    // Exactly the price of a fifth level, so all that is left after the purchase comes from
    // rewards.
    SaveData save{{"stars", 14500}};
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        // The levels are set without the objectives that go with them, which leaves all five open
        // until one purchase meets them together. They pay 5 * 200, the 1000 coins in the event.
        save[std::string(upgrade.storeKey)] = UpgradeLevels::MAX_LEVEL;
    }
    save["starValueLevel"] = UpgradeLevels::MAX_LEVEL - 1;
    openShop(save);
    buy("starValue");

    for (const std::string objective : {"mission6", "mission14", "mission21", "mission26", "mission31"}) {
        EXPECT_EQ(game.saved(objective + "IsDone"), true) << objective;
    }
    EXPECT_EQ(game.events().back(), "StarValue Upgrade bought | minutesPlayed=0 | coins=1000 | newLevel=5");
    EXPECT_FALSE(game.shows("starValuePrice"));
    EXPECT_EQ(game.button("starValueHolder"), nullptr);
}

TEST_F(UpgradesTest, NoAndADisplacedConfirmationBothCostNothing)
{
    openShop({{"stars", 14500},
              {"starValueLevel", 4},
              {"headstartDistanceLevel", 1},
              {"boostDistanceLevel", 5},
              {"starMagnetLevel", 2},
              {"savemeSpawnLevel", 3}})
        .screenshot("shop-upgrades-mixed")
        .tap("starValueHolder");
    EXPECT_THAT(game.step(30).texts(), Contains("TRIPLE  STARS\n SPAWN SOONER"));
    answer(false).tap("starValueHolder");
    // The reward window takes the place of the second question, and the displaced question has to
    // count as a no. Two cancelled events are therefore expected, and the balance gains only the
    // 200.
    GameProgress::completeMission(GameProgress::missions[Objective::ADDICTED]);

    EXPECT_THAT(game.events(), Contains(StartsWith("StarValue Upgrade cancelled")).Times(2));
    EXPECT_EQ(UpgradeLevels::COIN_VALUE_LEVEL, 4U);
    EXPECT_EQ(GameProgress::stars, 14500U + 200);

    // The same slot reports twice when stars are missing, as a test above lists; here they suffice
    // and one event is enough.
    game.waitForWindow("").clearRecords().tap("shieldDurationHolder").step(30).screenshot("shop-confirm-longest-title");
    EXPECT_THAT(game.events(), ElementsAre(StartsWith("ShieldDuration Upgrade clicked"))) << "once, when affordable";
}

TEST_F(UpgradesTest, TheNeedMoreStarsPromptLeadsToTheFreeStarsUnlessItIsRefused)
{
    openShop({}, PlatformName::Ios).tap("starValueHolder").step(30).screenshot("shop-need-more-stars");
    answer(false);
    EXPECT_EQ(game.events().back(), "NeedMoreStarsWindow Upgrade confirm | yes=false");

    game.tap("starValueHolder");
    answer(true).waitForScene("CoinShopScene");
    EXPECT_EQ(game.events().back(), "NeedMoreStarsWindow Upgrade confirm | yes=true");

    openTab("buttonShopItems").tap("ninjaStickHolder");
    // This time the prompt is pushed aside without an answer. Unlike a purchase question it then
    // counts as a yes, and the player still arrives at the free stars.
    GameProgress::completeMission(GameProgress::missions[Objective::ADDICTED]);
    EXPECT_THAT(game.events(), Contains("NeedMoreStarsWindow Item confirm | yes=true"));
    game.waitForScene("CoinShopScene").waitForButton("likeFacebook");
}

TEST_F(UpgradesTest, EachYesNoWindowAnswersAtItsPlaceFromItsFirstFrame)
{
    using Make = std::function<std::shared_ptr<YesNoWindow>()>;
    openShop();
    // The windows are built inside the loop by these functions, so none exists before its turn.
    for (const Make& make : {Make{[] { return std::make_shared<ShopConfirmWindow>("NAME", "TEXT", "100"); }},
                             Make{[] { return std::make_shared<UpgradePowerupsWindow>(); }},
                             Make{[] { return std::make_shared<NeedMoreStarsWindow>(); }}}) {
        const auto window = make();
        std::vector<bool> answers;
        // Set before the window is added, so that no answer can be missed. The list would also
        // show a second call for the same window.
        window->onCloseCallB = [&answers](bool a_isYes) { answers.push_back(a_isYes); };
        WindowManager::instance().addWindow(window);
        // Still below the stage, on its way up to where its buttons answer.
        const Button* no = game.button("buttonReviewNo");
        ASSERT_NE(no, nullptr) << window->name();
        // The tap goes to the hit area, which is already at its final place while the picture is
        // still moving.
        game.tap(no->hitArea.center()).waitForWindow("");
        EXPECT_THAT(answers, ElementsAre(false)) << window->name();
    }
}

} // namespace
} // namespace plinkett
