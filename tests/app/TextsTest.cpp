/*
 * Walks through the game's screens, windows and a run, and checks at each stop that the fonts have
 * the characters of the texts on show. Each step waits for its scene, window or button before the
 * check, since a check made too early would look at the screen before.
 */
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/ads/AdBanner.h"
#include "menus/sharing/TwitterBox.h"
#include "progress/UpgradeNames.h"
#include "support/GameTest.h"
#include "support/Runs.h"

#include <limits>

namespace plinkett {
namespace {

class TextsTest : public GameTest
{
public:
    // Checks everything on the stage at this moment; a_where tells a failure's place. Returns the
    // game so that the next tap can follow in the same chain.
    HeadlessGame& expectStage(std::string_view a_where)
    {
        expectFontsHaveTheirTexts(*GameHelper::stageRef, a_where);
        return game;
    }

    /// Opens the purchase confirmation of each, and says no.
    void expectConfirmations(std::initializer_list<std::string_view> a_items)
    {
        for (const std::string_view item : a_items) {
            game.tap(std::string(item) + "Holder").waitForWindow("ShopConfirmWindow");
            // Answering no buys nothing, so the later items are offered under the same conditions.
            expectStage(item).tap("buttonReviewNo").waitForWindow("");
        }
    }
};

// The start-up refuses a font only for what its texts need; a text with another character would lose it unseen.
TEST_F(TextsTest, EachTextOfTheGameNeedsOnlyWhatTheStartUpRequiresOfItsFont)
{
    // Large values put long numbers on the screens.
    game.start(afterTutorial({{"stars", 999999}, {"scoreTotal", 123456789}, {"minutesPlayedTotal", 4567}}));
    expectStage("the main menu");
    game.tap("buttonOptions").waitForScene("OptionsScene");
    expectStage("the options").tap("buttonBack").waitForScene("MenuScene");
    game.tap("buttonObjectives").waitForScene("MissionsScene");
    expectStage("the objectives").tap("buttonBack").waitForScene("MenuScene");

    game.tap("buttonShop").waitForScene("ShopScene").waitForButton("buttonShopExit");
    expectStage("the upgrades");
    using Names = UpgradeNames;
    expectConfirmations({Names::COIN_VALUE, Names::COIN_SPAWN, Names::SHIELD, Names::STARMAGNET, Names::BOOST,
                         Names::SHIELD_SPAWN, Names::BOOST_SPAWN, Names::HEADSTART, Names::SAVEME,
                         Names::SAVEME_SPAWN});
    game.tap("buttonShopItems").waitForScene("ItemShopScene").waitForButton("buttonShopExit");
    expectStage("the characters");
    expectConfirmations({"stylishStick", "sleepingStick", "ninjaStick"});
    game.tap("buttonShopStars").waitForScene("CoinShopScene").waitForButton("buttonShopExit");
    expectStage("the free stars");

    // The largest score, 2147483647, is the longest that the box can be given.
    TwitterBox::instance()->showGame(std::numeric_limits<std::int32_t>::max());
    expectFontsHaveTheirTexts(*TwitterBox::instance(), "the tweet");
    expectFontsHaveTheirTexts(AdBanner({}), "the house ad");

    startRun(game);
    expectStage("a run");
    // The results appear once the run is lost, so this has to come last.
    loseLives(game);
    game.waitForButton("buttonRetry");
    expectStage("the results");
}

} // namespace
} // namespace plinkett
