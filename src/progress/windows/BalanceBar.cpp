/*
 * Draws the star and gem balances once, from the values in GameProgress at construction.
 */
#include "progress/windows/BalanceBar.h"

#include "frame/assets/Pictures.h"
#include "progress/GameProgress.h"

namespace plinkett {

BalanceBar::BalanceBar()
{
    const auto addBalance = [this](const char* a_name, std::uint32_t a_balance, Point a_topLeft) {
        constexpr TextStyle BALANCE{180, 56, Font::SHOP_PRICE, HAlign::Right, VAlign::Center};
        constexpr double SCALE = 0.9;
        auto text = addChild(makeText(BALANCE, std::to_string(a_balance), a_topLeft, SCALE));
        text->setName(a_name);
        return text;
    };
    addChild(makeImage("shopBarTotalStars", {7, 5}));
    // The only text kept as a member, because showStars changes it later; the gem text keeps its
    // first value.
    _txtCash = addBalance("textCash", GameProgress::stars, {42, 6});
    addBalance("textSaveMe", GameProgress::savemeGems, {42, 47});
}

} // namespace plinkett
