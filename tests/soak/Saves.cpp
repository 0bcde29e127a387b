/*
 * Makes up the stored progress that a session starts from, drawing the values from the session's
 * dice so that a seed gives the same save again. A new player gets an empty save; the others share
 * a base of totals and rewards, to which stars, rings, trophies and, for the rich, upgrades are
 * added.
 */
#include "soak/Saves.h"

#include "progress/UpgradeLevels.h"

namespace plinkett {
namespace {

void addFreeStars(SaveData& a_save, Dice& a_dice)
{
    for (const auto& [paid, pending] :
         {std::pair{"hasLikedFacebook", "pendingHasLikedFacebook"},
          std::pair{"hasFollowedTwitter", "pendingHasFollowedTwitter"},
          std::pair{"hasLikedGooglePlus", "pendingHasLikedGooglePlus"}, std::pair{"hasRated", "isPendingRatedPrize"}}) {
        if (a_dice.oneIn(3)) {
            // Marks a reward as either paid or pending, never both.
            a_save[a_dice.oneIn(2) ? paid : pending] = true;
        }
    }
}

void addTrophies(SaveData& a_save, int a_bronzeCount)
{
    for (int track = 1; track <= a_bronzeCount; ++track) {
        // Keys start at 2: a count of 2 sets trackMission2 and trackMission3.
        a_save["trackMission" + std::to_string(track + 1) + "HasBronzeTrophy"] = true;
    }
}

} // namespace

SaveData makeSave(Wealth a_wealth, Dice& a_dice)
{
    if (a_wealth == Wealth::New) {
        return {};
    }
    SaveData save{{"isTutorialCompleted", true},
                  {"minutesPlayedTotal", a_dice.between(590, 599)},
                  {"winsLeftToRatebox", a_dice.between(1, 2)},
                  {"scoreTotal", a_dice.between(290000, 299999)},
                  {"coinsTotal", a_dice.pick({490, 4990, 14990})},
                  {"savemeUsed", a_dice.pick({4, 9})},
                  {"headstartBasicUsed", a_dice.pick({4, 9})}};
    addFreeStars(save, a_dice);
    if (a_wealth == Wealth::Middling) {
        // With the first upgrade at 100 stars, 99 falls just short and 100 just suffices.
        save["stars"] = a_dice.pick({99, 100, 1000, 1500, 2600});
        save["savemeGems"] = a_dice.between(0, 3);
        addTrophies(save, 2);
        return save;
    }
    save["stars"] = a_dice.between(30000, 200000);
    save["savemeGems"] = a_dice.between(20, 2000);
    addTrophies(save, a_dice.between(5, 14));
    // Stopping one below the top leaves room for the extra level: a lowest of 2 gives upgrades at
    // 2 or 3.
    const int lowestLevel = a_dice.between(0, UpgradeLevels::MAX_LEVEL - 1);
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        save[std::string(upgrade.storeKey)] = lowestLevel + (a_dice.oneIn(4) ? 0 : 1);
    }
    return save;
}

} // namespace plinkett
