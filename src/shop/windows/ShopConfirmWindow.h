#pragma once

#include "shop/windows/YesNoWindow.h"

namespace plinkett {

/// Asks before stars are spent. Displaced, it answers no.
class ShopConfirmWindow : public YesNoWindow
{
public:
    ShopConfirmWindow(std::string_view a_name, std::string_view a_description, std::string_view a_price);
};

} // namespace plinkett
