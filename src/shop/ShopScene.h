/*
 * Declares the tab that sells upgrades, filling the slots of `ShopTab` and keeping the parts of
 * each slot that change later.
 */
#pragma once

#include "engine/display/Clip.h"
#include "shop/ShopTab.h"

namespace plinkett {

/// The upgrades tab, which the shop opens on.
class ShopScene : public ShopTab
{
public:
    ShopScene() : ShopTab(Kind::Upgrades) {}

private:
    struct SlotParts
    {
        std::shared_ptr<Image> icon;
        std::shared_ptr<Clip> meter;
    };

    void fillSlots() override;
    void updateSlots() override;

    void buttonUpgradeItemClicked(std::size_t a_index);
    void upgradeItem(std::size_t a_index);
    static void logUpgradeEvent(std::string_view a_prefix, std::string_view a_what, AnalyticsParameter a_level);

    // Filled by `fillSlots`, indexed like the slots; it must be complete before `updateSlots`
    // reads it.
    std::vector<SlotParts> _parts;
};

} // namespace plinkett
