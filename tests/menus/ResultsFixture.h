/*
 * Shows the results screen over an empty finished run, with the numbers a test chooses. A test
 * calls start once and then showResults as often as it needs. The exits only write their names
 * into a list, so a test can see which one was taken without a scene change.
 */
#pragma once

#include "frame/scenes/SceneManager.h"
#include "frame/scenes/Screens.h"
#include "run/BGManager.h"
#include "support/GameTest.h"

namespace plinkett {

/// Shows the results of a run that was never played, so that a test can choose its numbers.
class ResultsFixture : public GameTest
{
public:
    /// "retry" and "menu", as the results call them.
    Texts exits;

    HeadlessGame& start(SaveData a_save = {}, PlatformName a_platform = PlatformName::Android)
    {
        return game.start(afterTutorial(std::move(a_save)), a_platform).waitForButton("buttonShop");
    }

    HeadlessGame& showResults(RunResults a_results)
    {
        const auto run = std::make_shared<FinishedRun>();
        SceneManager::instance().replaceScene(run);
        // Cleared after the scene change, so the records hold only what the results do.
        game.clearRecords();
        exits.clear();
        a_results.layers = addLayers(*run);
        a_results.retryCallB = [this] { exits.emplace_back("retry"); };
        a_results.menuCallB = [this] { exits.emplace_back("menu"); };
        BGManager::instance().reset(a_results.layers);
        // a_results is moved away here, so its layers must have gone to BGManager before.
        run->overlay = Screens::instance().results(*run, std::move(a_results));
        return game;
    }

    static RunResults mainRun(std::int32_t a_score, std::uint32_t a_stars = 0)
    {
        RunResults results;
        results.score = a_score;
        results.coins = a_stars;
        return results;
    }

private:
    struct FinishedRun : BaseScene
    {
        std::shared_ptr<BaseScene> overlay;

        FinishedRun() : BaseScene("FinishedRun") {}
        // The overlay is used unchecked, so it must be set before the first frame.
        void onFrame() override { overlay->onFrame(); }
    };
};

} // namespace plinkett
