/*
 * Checks the objectives screen: the order of its rows, how the list follows the finger and coasts,
 * and the statistics beside it. The tests read the list's offset from the y of "scrollBar", which
 * is 0 at the top and negative further down. drag() moves the list without letting it coast, while
 * the scrolling test uses raw touches where the speed matters.
 */
#include "progress/GameProgress.h"
#include "support/GameTest.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr Point ON_LIST{360, 300};
constexpr Point BESIDE_LIST{900, 300};

class ObjectivesTest : public GameTest
{
public:
    HeadlessGame& openObjectives() { return game.tap("buttonObjectives").waitForButton("buttonBack"); }

    double listY() const { return game.find("scrollBar")->y(); }

    /// Moves the finger in one go, and holds it still before letting go.
    void drag(double a_distance)
    {
        // The 150 frames of holding still let the speed die away, so the list stays where the
        // finger has put it.
        game.press(ON_LIST).moveTo(ON_LIST + Point{0, a_distance}).step(150).release().step();
    }

    /// The titles of the rows on show, in the order of the objectives' indexes.
    Texts titles() const
    {
        Texts shown = game.texts();
        // Keeps just the texts that are the short name of some objective, which drops the other
        // labels on the screen.
        std::erase_if(shown, [](const std::string& a_text) {
            return std::ranges::count(GameProgress::missions, a_text, &Mission::shortName) == 0;
        });
        return shown;
    }
};

TEST_F(ObjectivesTest, DoneObjectivesSinkToTheEndOfTheOnePanel)
{
    game.start(afterTutorial({{"mission3IsDone", true}}));
    // Holding the panel keeps its address taken, so finding the same address later proves that the
    // panel was reused and not built again.
    const auto panel = openObjectives().find("MissionWindow")->shared_from_this();
    EXPECT_THAT(titles(), ElementsAre("BEGINNER", "ALLERGIC", "BRONZE MEDALIST", "BRAG BRAG"));
    EXPECT_FALSE(game.shows("okMark"));
    drag(-1000);
    game.screenshot("objectives-long-tasks").tap("buttonBack").waitForScene("MenuScene");

    GameProgress::missions[Objective::BEGINNER].complete();
    EXPECT_EQ(openObjectives().find("MissionWindow"), panel.get());
    // The drag before leaving had scrolled the list, so opening the screen again must take it back
    // to the top.
    EXPECT_EQ(listY(), 0);
    EXPECT_THAT(titles(), ElementsAre("ALLERGIC", "BRONZE MEDALIST", "BRAG BRAG", "LITTLE  BOOST"));

    // Far more than the length of the list, so it must stop at its end. BEGINNER is named first
    // here because titles() follows the indexes, although its row has sunk.
    drag(-5000);
    game.screenshot("objectives-end");
    EXPECT_THAT(titles(), ElementsAre("BEGINNER", "POCKET  CHANGE", "CHAMPION"));
    EXPECT_NEAR(game.find("okMark")->stageBounds().center().y, 367, 10) << "the last row is whole in the window";
}

TEST_F(ObjectivesTest, TheListFollowsTheFingerAndCoastsWithinItsEnds)
{
    game.start(afterTutorial());
    openObjectives();
    drag(80);
    EXPECT_EQ(listY(), 0);
    game.press(BESIDE_LIST).moveTo(ON_LIST - Point{0, 100}).release().step(10);
    EXPECT_EQ(listY(), 0) << "only a touch that begins on the list moves it";

    // The trailing point gains an eighth of the 80 pixels before the release, and a fifth of the rest is the speed.
    game.press(ON_LIST).moveTo(ON_LIST - Point{0, 80}).release().step(3);
    // The trailing point moves 80 / 8 = 10, which leaves 70, and a fifth of that is 14.
    EXPECT_DOUBLE_EQ(listY(), -80 - 14);
    game.step();
    // The speed falls by 0.4 a frame, from 14 to 13.6. The tap beside the list then stops the
    // coasting, so ten more frames change nothing.
    EXPECT_DOUBLE_EQ(listY(), -80 - 14 - 13.6);
    game.tap(BESIDE_LIST).step(10);
    EXPECT_DOUBLE_EQ(listY(), -80 - 14 - 13.6);

    // From -107.6 the finger brings the list to -27.6, and coasting would carry it beyond 0, where
    // it has to stop.
    game.press(ON_LIST).moveTo(ON_LIST + Point{0, 80}).release().step(10);
    EXPECT_EQ(listY(), 0);

    game.press(ON_LIST).moveTo(ON_LIST - Point{0, 80}).release().step(60);
    // The speeds from 14 down to 0.4 are 35 steps with a mean of 7.2, which makes 252.
    EXPECT_NEAR(listY(), -80 - 252, 1e-6) << "14 + 13.6 + ... + 0.4";
}

TEST_F(ObjectivesTest, ShowsTheStatisticsInTheOrderOfTheirLabels)
{
    game.start(afterTutorial({{"level", 12},
                              {"scoreTotal", 4000000000},
                              {"coinsTotal", 8888888},
                              {"minutesPlayedTotal", 119},
                              {"savemeUsed", 23},
                              {"headstartBasicUsed", 30},
                              {"headstartSuperUsed", 4}}));
    const Texts texts = openObjectives().screenshot("objectives").texts();
    // The statistics are the last six texts. 119 minutes count as 1 full hour, and the 34 is 30
    // basic plus 4 super headstarts. The score is too large for a signed 32-bit integer, so a
    // narrower type on the way would spoil it.
    EXPECT_THAT(Texts(texts.end() - 6, texts.end()), ElementsAre("12", "4000000000", "8888888", "1", "23", "34"));
}

} // namespace

} // namespace plinkett
