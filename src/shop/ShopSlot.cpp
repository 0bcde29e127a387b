/*
 * Builds one shop card: a frame placed on a grid by its index, then a title and a button with its
 * price. `addButton` creates the holder and the price text, so it must run before `showPrice` or
 * `setButtonShown`.
 */
#include "shop/ShopSlot.h"

#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"

#include <cctype>

namespace plinkett {

namespace {

constexpr std::size_t COLUMNS = 5;
constexpr Point FIRST_CENTER{100 * GameSettings::SCALE_OFFSET.x, 216};
constexpr Point SPACING{190 * GameSettings::SCALE_OFFSET.x, 200};

constexpr Point TITLE_CENTER{0, -70};
constexpr Point BUTTON_CENTER{0, 62};

/// From the corner of the holder's bounds. The price's box juts out to the left by as much, so the hit area lies
/// square on the button.
constexpr Point HIT_OFFSET{15, -10};
constexpr double HIT_EXTRA_HEIGHT = 25;
constexpr TextStyle PRICE{178, 50, Font::SHOP_PRICE, HAlign::Right};

} // namespace

ShopSlot::ShopSlot(std::size_t a_index)
{
    // Index 7 gives row 1 and column 2, so y is 416 and x is 480 times the horizontal scale
    // offset.
    const std::size_t row = a_index / COLUMNS;
    const std::size_t column = a_index % COLUMNS;
    DisplayObject::setX(FIRST_CENTER.x + SPACING.x * static_cast<double>(column));
    DisplayObject::setY(FIRST_CENTER.y + SPACING.y * static_cast<double>(row));
    addChild(makeCenteredImage("upgradeShopItemFrame"));
}

// Turns "stylishStick" into "StylishStick". The name must not be empty. The cast to unsigned char
// is needed because `toupper` is undefined for other negative values.
std::string ShopSlot::capitalized(std::string_view a_name)
{
    std::string name(a_name);
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

void ShopSlot::addTitle(std::string_view a_picture)
{
    addChild(makeCenteredImage(a_picture, TITLE_CENTER));
}

std::shared_ptr<Image> ShopSlot::addButton(std::string_view a_name, std::string_view a_picture, DisplayObject& a_owner,
                                           Callback a_onTapped)
{
    _holder = add<Container>(std::string(a_name) + "Holder");
    _holder->setPosition(BUTTON_CENTER);
    auto button = _holder->addChild(makeCenteredImage(a_picture));
    const Rect plate = button->bounds();
    _price = _holder->addChild(makeText(PRICE, "", {plate.x - HIT_OFFSET.x, plate.y}));
    _price->setName(std::string(a_name) + "Price");

    // Measured after the price is added, since its box widens the bounds. They are relative to the
    // card, hence the card's own position is added.
    const Rect moved = _holder->bounds().movedBy(position() + HIT_OFFSET);
    ButtonManager::addButton(*_holder, {moved.x, moved.y, plate.width, plate.height + HIT_EXTRA_HEIGHT},
                             onRelease(std::move(a_onTapped)), a_owner);
    return button;
}

void ShopSlot::showPrice(std::uint32_t a_price)
{
    _price->setText(a_price > 0 ? std::to_string(a_price) : "");
}

void ShopSlot::setButtonShown(bool a_isShown)
{
    _holder->setVisible(a_isShown);
    // Visibility and touch handling are separate, so both are switched together.
    ButtonManager::setButtonEnabled(*_holder, a_isShown);
}

} // namespace plinkett
