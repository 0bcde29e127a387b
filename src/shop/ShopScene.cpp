/*
 * Sells levels of ten upgrades, each described by a row of one constant table whose index is also
 * the slot number. A tap leads to a confirmation if the stars suffice, and to the offer of free
 * stars if not. Confirming raises the level, which is held in `UpgradeLevels` and not in the
 * table, then checks the objectives, saves and refreshes the tab. Meters, prices and button
 * visibility are read from the current levels on every refresh.
 */
#include "shop/ShopScene.h"

#include "engine/animation/Clock.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "progress/GameProgress.h"
#include "shop/UpgradeItem.h"

#include <algorithm>

namespace plinkett {

namespace {

// Indexed by the level before the purchase: at level 0 the window promises double stars, and at
// level 2 triple stars.
constexpr UpgradeItem::Texts STAR_VALUE{"DOUBLE  STARS\n SPAWN", "DOUBLE  STARS\n SPAWN SOONER",
                                        "TRIPLE  STARS\n SPAWN", "TRIPLE  STARS\n SPAWN SOONER",
                                        "TRIPLE  STARS\n SPAWN SOONER"};
constexpr auto FEWER_STARS = UpgradeItem::atEveryLevel("COSTS  100\n LESS  STARS");
constexpr auto FEWER_RINGS = UpgradeItem::atEveryLevel("SAVE  ME  COSTS  \n1  LIFERING  LESS");
constexpr auto LONGER = UpgradeItem::atEveryLevel("INCREASE\n DURATION");
constexpr auto MORE_STARS = UpgradeItem::atEveryLevel("SPAWN  MORE\n STARS");
constexpr auto MORE_OFTEN = UpgradeItem::atEveryLevel("SPAWN  MORE\n FREQUENTLY");

/// In the order of the slots.
constexpr std::array<UpgradeItem, ShopSlot::COUNT> UPGRADES{{
    {UpgradeNames::COIN_VALUE, "STAR VALUE", "Yellow", STAR_VALUE, "StarValue"},
    {UpgradeNames::HEADSTART, "HEAD START", "Red", FEWER_STARS, "Headstart"},
    {UpgradeNames::BOOST, "BOOST DISTANCE", "Red", LONGER, "BoostDistance"},
    {UpgradeNames::SHIELD, "SHIELD DURATION", "Green", LONGER, "ShieldDuration", "ShieldDuration", true},
    {UpgradeNames::SAVEME, "LIFERING", "Blue", FEWER_RINGS, "Saveme"},
    {UpgradeNames::COIN_SPAWN, "STAR SPAWN", "Yellow", MORE_STARS, "StarSpawn", "StarCount"},
    {UpgradeNames::STARMAGNET, "MAGNET SPAWN", "Yellow", MORE_OFTEN, "StarMagnet"},
    {UpgradeNames::BOOST_SPAWN, "BOOST SPAWN", "Red", MORE_OFTEN, "BoostSpawn"},
    {UpgradeNames::SHIELD_SPAWN, "SHIELD SPAWN", "Green", MORE_OFTEN, "ShieldSpawn"},
    {UpgradeNames::SAVEME_SPAWN, "LIFERING SPAWN", "Blue", MORE_OFTEN, "SavemeSpawn"},
}};

constexpr Point ICON_CENTER{-25, -9};
constexpr Point METER_CENTER{67, -9};
constexpr double PULSE_SCALE = 1.1;
constexpr double PULSE_SECONDS = 0.2;

// The second tween starts from the completion of the first, so the icon grows for 0.2 seconds and
// shrinks back for another 0.2. The icon is held by reference and must outlive both.
void pulse(DisplayObject& a_icon)
{
    sharedClock().tween(a_icon, PULSE_SECONDS, Easing::EaseOut).scale(PULSE_SCALE).onComplete([&a_icon] {
        sharedClock().tween(a_icon, PULSE_SECONDS, Easing::EaseIn).scale(1);
    });
}

void completeUpgradeObjectives()
{
    // The weakest upgrade decides: with nine upgrades at level 3 and one at level 1, the result is
    // 1, and only objectives that need at most 1 are completed.
    const std::uint32_t lowestLevel = std::ranges::min(UPGRADES, {}, &UpgradeItem::level).level();
    for (const Objective::Index index : {Objective::LITTLE_BOOST, Objective::POWER_COLLECTOR, Objective::POWERHOUSE,
                                         Objective::SUPER_POWERS, Objective::MAXED_OUT}) {
        Mission& objective = GameProgress::missions[index];
        if (lowestLevel >= objective.valueNeeded) {
            GameProgress::completeMission(objective);
        }
    }
}

} // namespace

void ShopScene::fillSlots()
{
    for (std::size_t i = 0; i < UPGRADES.size(); ++i) {
        const std::string key(UPGRADES[i].key);
        const std::string name = ShopSlot::capitalized(key);

        const auto icon = slot(i).addChild(makeCenteredImage("upgradeShopItem" + name + "Frame", ICON_CENTER));
        icon->setName(key + "UpgradeShopItemFrame");
        slot(i).addTitle("textShop" + name);
        const auto meter =
            slot(i).addChild(makeClip("upgradePylvas" + std::string(UPGRADES[i].meterColor) + "_", Sheet::SPRITES));
        meter->setName(key + "Pylvas");
        meter->setPosition(METER_CENTER);
        slot(i).addButton(key, "buttonShopUpgradeItem", *this, [this, i] { buttonUpgradeItemClicked(i); });
        // `updateSlots` and `upgradeItem` look parts up by table index, so exactly one entry is
        // pushed per upgrade, in table order.
        _parts.push_back({icon, meter});
    }
}

void ShopScene::updateSlots()
{
    for (std::size_t i = 0; i < UPGRADES.size(); ++i) {
        const UpgradeItem& item = UPGRADES[i];
        _parts[i].meter->setCurrentFrame(item.level());
        slot(i).showPrice(item.price());
        // The price text sits in the same holder as the button, so both disappear at the highest
        // level and no further purchase can be started from the slot.
        slot(i).setButtonShown(item.level() < UpgradeLevels::MAX_LEVEL);
    }
}

void ShopScene::buttonUpgradeItemClicked(std::size_t a_index)
{
    const UpgradeItem& item = UPGRADES[a_index];
    // Taken once and captured by value, so the cancel event reports the same level as the click
    // event.
    const AnalyticsParameter level{"currLevel", item.level()};
    const bool isAffordable = GameProgress::stars >= item.price();
    // Without enough stars, most upgrades log just "No Cash"; a row with this flag set logs
    // "clicked" first.
    if (isAffordable || item.logsClickWithoutCash) {
        logUpgradeEvent(item.eventPrefix, "clicked", level);
    }
    if (isAffordable) {
        confirmPurchase(
            item.title, item.getPowerupInfoText(), item.price(), [this, a_index] { upgradeItem(a_index); },
            [prefix = item.eventPrefix, level] { logUpgradeEvent(prefix, "cancelled", level); });
    } else {
        logUpgradeEvent(item.noCashPrefix, "No Cash", level);
        offerFreeStars();
    }
}

void ShopScene::upgradeItem(std::size_t a_index)
{
    const UpgradeItem& item = UPGRADES[a_index];
    // `level()` gives a reference into `UpgradeLevels`, which is why a constant row can raise it.
    // The objectives and the save come after this, so both work with the new level.
    ++item.level();
    pulse(*_parts[a_index].icon);
    completeUpgradeObjectives();
    GameProgress::save();
    showProgress();
    logUpgradeEvent(item.eventPrefix, "bought", {"newLevel", item.level()});
}

// Joins the parts with spaces: "Saveme" and "bought" become "Saveme Upgrade bought". The star
// count sent is the one at the time of the call, so "bought" carries the balance after payment.
void ShopScene::logUpgradeEvent(std::string_view a_prefix, std::string_view a_what, AnalyticsParameter a_level)
{
    AnalyticsParameters parameters = purchaseParameters();
    parameters.push_back(std::move(a_level));
    logEvent(std::string(a_prefix).append(" Upgrade ").append(a_what), parameters);
}

} // namespace plinkett
