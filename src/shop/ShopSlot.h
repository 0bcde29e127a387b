#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace plinkett {

/// One of the panel's ten cards, with its origin at its centre. It starts out empty.
class ShopSlot : public Container
{
public:
    static constexpr std::size_t COUNT = 10;
    /// Of a picture that has the middle of the card to itself.
    static constexpr Point PICTURE_CENTER{0, -9};

    /// Counted along the top row, then along the bottom row.
    explicit ShopSlot(std::size_t a_index);

    /// The part that an item's name has in the names of its pictures.
    static std::string capitalized(std::string_view a_name);

    void addTitle(std::string_view a_picture);
    /// Adds the button, with room for a price, and gives its picture.
    std::shared_ptr<Image> addButton(std::string_view a_name, std::string_view a_picture, DisplayObject& a_owner,
                                     Callback a_onTapped);

    /// A price of 0 is not shown.
    void showPrice(std::uint32_t a_price);
    /// A hidden button takes no touches.
    void setButtonShown(bool a_isShown);

private:
    std::shared_ptr<Container> _holder;
    std::shared_ptr<TextField> _price;
};

} // namespace plinkett
