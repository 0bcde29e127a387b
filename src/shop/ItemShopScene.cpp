/*
 * Sells and equips the playable characters from one constant table, whose index also serves as
 * slot number and as `GameProgress::equippedChar`. A tap equips an owned character at once, opens
 * a confirmation for an affordable one, and otherwise offers the free stars. Ownership lives in
 * the `UpgradeLevels` flags that the table points to, so pictures and prices are worked out afresh
 * on each `showProgress`.
 */
#include "shop/ItemShopScene.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"

#include <algorithm>

namespace plinkett {

namespace {

struct Character
{
    std::string_view name;
    std::string_view eventPrefix;
    bool* isUnlocked = nullptr; ///< Null for the one who is free.
    std::uint32_t price = 0;
    std::string_view title = {};
    std::string_view description = {};

    // The table is constant but the flag behind the pointer is not, so the answer changes as soon
    // as `unlock` sets it.
    bool isOwned() const { return isUnlocked == nullptr || *isUnlocked; }
};

/// By `GameProgress::equippedChar`.
constexpr std::array<Character, GameProgress::CHARACTER_COUNT> CHARACTERS{{
    {"stickman", "Stickman Item"},
    {"stylishStick", "StylishStickman", &UpgradeLevels::CHAR2_UNLOCKED, UpgradeLevels::CHAR2_PRICE, "STYLISH STICK",
     "UNLOCK  THE  MOST\nSTYLISH  STICKMAN"},
    {"sleepingStick", "SleepingStickman", &UpgradeLevels::CHAR3_UNLOCKED, UpgradeLevels::CHAR3_PRICE, "SLEEPING STICK",
     "UNLOCK  THE\nLAZIEST  STICKMAN"},
    {"ninjaStick", "NinjaStick", &UpgradeLevels::CHAR4_UNLOCKED, UpgradeLevels::CHAR4_PRICE, "NINJA STICK",
     "UNLOCK  THE\nCOOLEST  STICKMAN"},
}};

std::string_view lookOf(std::uint32_t a_index)
{
    // Tested first, as an owned character would otherwise get the plain owned picture even while
    // equipped.
    if (a_index == GameProgress::equippedChar) {
        return "buttonShopEquipped";
    }
    return CHARACTERS[a_index].isOwned() ? "buttonShopEmpty" : "buttonShopUpgradeItem";
}

void checkForMission()
{
    // The free character counts as owned, so a count of 2 means one purchase. A count of 3
    // completes nothing.
    const auto ownedCount = std::ranges::count_if(CHARACTERS, &Character::isOwned);
    if (ownedCount == std::ssize(CHARACTERS)) {
        GameProgress::completeMission(GameProgress::missions[Objective::FAMILY_REUNION]);
    } else if (ownedCount == 2) {
        GameProgress::completeMission(GameProgress::missions[Objective::HELLO_BRO]);
    }
}

} // namespace

void ItemShopScene::fillSlots()
{
    for (std::uint32_t i = 0; i < CHARACTERS.size(); ++i) {
        const std::string name = ShopSlot::capitalized(CHARACTERS[i].name);
        slot(i).addChild(makeCenteredImage("itemShopItem" + name + "Frame", ShopSlot::PICTURE_CENTER));
        slot(i).addTitle("textItemShop" + name);
        const auto button =
            slot(i).addButton(CHARACTERS[i].name, lookOf(i), *this, [this, i] { buttonUpgradeItemClicked(i); });
        button->setName("button" + name);
        // Pushed in table order, so that index i means the same character here, in the table and
        // in `slot(i)`.
        _stateButtons.push_back(button);
    }
}

void ItemShopScene::updateSlots()
{
    for (std::uint32_t i = 0; i < CHARACTERS.size(); ++i) {
        _stateButtons[i]->setPicture(findPicture(lookOf(i)));
        slot(i).showPrice(CHARACTERS[i].isOwned() ? 0 : CHARACTERS[i].price);
    }
}

void ItemShopScene::buttonUpgradeItemClicked(std::uint32_t a_index)
{
    const Character& character = CHARACTERS[a_index];
    if (character.isOwned()) {
        // Not saved here: the choice goes to the store with the next save.
        GameProgress::equippedChar = a_index;
        logCharacterEvent(a_index, "Selected");
    } else if (GameProgress::stars >= character.price) {
        logCharacterEvent(a_index, "Item clicked");
        confirmPurchase(
            character.title, character.description, character.price, [this, a_index] { unlock(a_index); },
            [a_index] { logCharacterEvent(a_index, "Item cancelled"); });
    } else {
        logCharacterEvent(a_index, "Item No Cash");
        offerFreeStars();
    }
    // After a confirmation has been opened, this still sees the state before the purchase, so
    // `unlock` makes both calls again.
    checkForMission();
    showProgress();
}

// Runs once the price has been deducted, so the save below holds payment, ownership and choice
// together. The free character must not come here, because its flag pointer is null; the `isOwned`
// branch of the click keeps it out.
void ItemShopScene::unlock(std::uint32_t a_index)
{
    GameProgress::equippedChar = a_index;
    *CHARACTERS[a_index].isUnlocked = true;
    checkForMission();
    showProgress();
    GameProgress::save();
    logCharacterEvent(a_index, "Item bought");
}

void ItemShopScene::logCharacterEvent(std::uint32_t a_index, std::string_view a_what)
{
    logEvent(std::string(CHARACTERS[a_index].eventPrefix).append(" ").append(a_what), purchaseParameters());
}

} // namespace plinkett
