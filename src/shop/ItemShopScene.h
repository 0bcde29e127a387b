#pragma once

#include "shop/ShopTab.h"

namespace plinkett {

/// The characters tab: unlocks the three extra runners, and chooses who runs.
class ItemShopScene : public ShopTab
{
public:
    ItemShopScene() : ShopTab(Kind::Characters) {}

private:
    void fillSlots() override;
    void updateSlots() override;

    void buttonUpgradeItemClicked(std::uint32_t a_index);
    void unlock(std::uint32_t a_index);
    static void logCharacterEvent(std::uint32_t a_index, std::string_view a_what);

    std::vector<std::shared_ptr<Image>> _stateButtons;
};

} // namespace plinkett
