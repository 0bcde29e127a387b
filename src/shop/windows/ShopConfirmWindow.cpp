/*
 * Lays out the purchase question by adding name, description and price to the picture and buttons
 * of `YesNoWindow`. All positions derive from one centre, so moving that moves the whole window.
 */
#include "shop/windows/ShopConfirmWindow.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr Point CENTER{STAGE_CENTER.x, STAGE_CENTER.y - 30};
// Used in two ways: x is passed on as the button spread, while y is added to the centre, which
// puts the buttons at `STAGE_CENTER.y + 80`.
constexpr Point YES_OFFSET{111, 110};

constexpr TextStyle NAME{460, 60, Font::YELLOW};
constexpr Point NAME_CENTER = CENTER + Point{0, -123};
constexpr TextStyle DESCRIPTION{520, 110, Font::SHOP};
constexpr Point DESCRIPTION_CENTER = CENTER + Point{0, -43};
constexpr double DESCRIPTION_SCALE = 0.75;
constexpr TextStyle PRICE{160, 56, Font::YELLOW, HAlign::Right};
constexpr Point PRICE_CENTER = CENTER + Point{6, 35};

} // namespace

ShopConfirmWindow::ShopConfirmWindow(std::string_view a_name, std::string_view a_description, std::string_view a_price)
    : YesNoWindow("ShopConfirmWindow",
                  {.picture = "showConfirmWindow",
                   .center = CENTER,
                   .buttonSpread = YES_OFFSET.x,
                   .buttonY = CENTER.y + YES_OFFSET.y},
                  false)
{
    addChild(makeCenteredText(NAME, a_name, NAME_CENTER));
    addChild(makeCenteredText(DESCRIPTION, a_description, DESCRIPTION_CENTER, DESCRIPTION_SCALE));
    addChild(makeCenteredText(PRICE, a_price, PRICE_CENTER));
}

} // namespace plinkett
