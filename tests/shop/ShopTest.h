#pragma once

#include "support/GameTest.h"

namespace plinkett {

class ShopTest : public GameTest
{
public:
    /// Starts a game, and goes from the main menu to the upgrades tab.
    HeadlessGame& openShop(SaveData a_save = {}, PlatformName a_platform = PlatformName::Android)
    {
        constexpr int PANEL_DROP_FRAMES = 24;
        game.start(afterTutorial(std::move(a_save)), a_platform).tap("buttonShop").waitForScene("ShopScene");
        return game.step(PANEL_DROP_FRAMES).clearRecords();
    }

    /// Switches tabs, and waits until the new one answers.
    HeadlessGame& openTab(std::string_view a_button)
    {
        return game.tap(a_button).waitForButton("buttonShopExit").clearRecords();
    }

    /// Answers the open window, and waits until it has gone.
    HeadlessGame& answer(bool a_isYes)
    {
        const std::string question = game.window();
        game.step(30).tap(a_isYes ? "buttonReviewYes" : "buttonReviewNo");
        game.stepUntil([&] { return game.window() != question; });
        return game;
    }

    HeadlessGame& buy(const std::string& a_item)
    {
        game.tap(a_item + "Holder");
        return answer(true);
    }
};

} // namespace plinkett
