/*
 * Buys and chooses characters in the shop's second tab, and checks the tiles, the balance, the
 * save and the reported events against each other. Each test opens the shop with a prepared save,
 * acts through tile taps and window answers, and reads the result with looks, which turns the four
 * tiles into a list of picture names. The balance is chosen to sit exactly at a price or one star
 * below it where the limit matters.
 */
#include "engine/display/Image.h"
#include "progress/GameProgress.h"
#include "shop/ShopTest.h"

namespace plinkett {
namespace {

// The button picture of a tile is what tells its state: equipped, owned but not worn, or still for
// sale.
constexpr std::string_view EQUIPPED = "buttonShopEquipped";
constexpr std::string_view OWNED = "buttonShopEmpty";
constexpr std::string_view LOCKED = "buttonShopUpgradeItem";

class CharactersTest : public ShopTest
{
public:
    HeadlessGame& openCharacters(SaveData a_save, PlatformName a_platform = PlatformName::Android)
    {
        openShop(std::move(a_save), a_platform);
        return openTab("buttonShopItems");
    }

    Texts looks() const
    {
        Texts found;
        // The order here is the order of every ElementsAre below, and the place in it, from 0, is
        // the number kept in equippedChar. The cast to a reference throws if a name belongs to
        // something other than an Image.
        for (const auto* name : {"buttonStickman", "buttonStylishStick", "buttonSleepingStick", "buttonNinjaStick"}) {
            found.emplace_back(dynamic_cast<Image&>(*game.find(name)).picture().name);
        }
        return found;
    }
};

TEST_F(CharactersTest, BuyingEquipsAndTheFirstAndTheLastCompleteAnObjective)
{
    // The three prices add up to 60000. The first purchase pays 200 back through its objective, so
    // starting 200 short is just enough: 59800 - 15000 + 200 = 45000, then 20000, then 0, and the
    // last objective leaves 200.
    openCharacters({{"stars", 60000 - 200}}).screenshot("shop-characters-new");
    EXPECT_THAT(looks(), ElementsAre(EQUIPPED, LOCKED, LOCKED, LOCKED));

    game.tap("stylishStickHolder").step(30).screenshot("shop-confirm-character");
    answer(true);
    EXPECT_EQ(game.window(), "MissionDoneWindow");
    EXPECT_EQ(game.saved("mission13IsDone"), true);
    EXPECT_EQ(game.saved("char2Unlocked"), true);
    EXPECT_EQ(game.text("textCash"), "45000");
    EXPECT_EQ(game.events().back(), "StylishStickman Item bought | minutesPlayed=0 | coins=45000");

    buy("ninjaStick").screenshot("shop-characters-partly");
    EXPECT_EQ(game.window(), "");
    EXPECT_EQ(game.saved("equippedChar"), 3);
    EXPECT_THAT(looks(), ElementsAre(OWNED, OWNED, LOCKED, EQUIPPED));
    EXPECT_EQ(game.text("ninjaStickPrice"), "");
    EXPECT_EQ(game.text("sleepingStickPrice"), "20000");

    buy("sleepingStick").waitForButton("buttonShopExit").screenshot("shop-characters-full");
    EXPECT_EQ(game.saved("mission28IsDone"), true);
    EXPECT_EQ(game.saved("stars"), 200) << "the exact price was paid, and the objective rewarded";
    EXPECT_THAT(looks(), ElementsAre(OWNED, OWNED, EQUIPPED, OWNED));
}

TEST_F(CharactersTest, AnOwnedCharacterIsChosenForFreeAndWithoutASave)
{
    // The save key counts from 1 and equippedChar from 0, so char3 is the character with index 2.
    openCharacters({{"stars", 30000}, {"char3Unlocked", true}, {"mission13IsDone", true}}).tap("sleepingStickHolder");
    EXPECT_THAT(looks(), ElementsAre(OWNED, LOCKED, EQUIPPED, LOCKED));
    EXPECT_EQ(GameProgress::equippedChar, 2U);
    // The choice is in memory only at this point; the save keeps the old one.
    EXPECT_EQ(game.saved("equippedChar"), 0);

    // 30000 stars cover the ninja's 25000, so the tap opens the question, and the refusal leaves
    // the stickman equipped.
    game.tap("stickmanHolder").tap("ninjaStickHolder");
    answer(false);
    EXPECT_THAT(looks(), ElementsAre(EQUIPPED, LOCKED, OWNED, LOCKED));
    EXPECT_THAT(game.events(), ElementsAre("SleepingStickman Selected | minutesPlayed=0 | coins=30000",
                                           "Stickman Item Selected | minutesPlayed=0 | coins=30000",
                                           "NinjaStick Item clicked | minutesPlayed=0 | coins=30000",
                                           "NinjaStick Item cancelled | minutesPlayed=0 | coins=30000"));
}

TEST_F(CharactersTest, OneStarShortUnlocksNothing)
{
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        // The price is 15000. Either platform reports the lack of stars, but only iOS opens a
        // window about it.
        openCharacters({{"stars", 14999}}, platform).tap("stylishStickHolder");
        EXPECT_EQ(game.window(), platform == PlatformName::Ios ? "NeedMoreStarsWindow" : "");
        EXPECT_THAT(game.events(), ElementsAre("StylishStickman Item No Cash | minutesPlayed=0 | coins=14999"));
        EXPECT_THAT(looks(), ElementsAre(EQUIPPED, LOCKED, LOCKED, LOCKED));
    }
}

} // namespace
} // namespace plinkett
