/*
 * Decides from the star balance and a count of earlier offers whether to open the upgrade window,
 * and routes the answer to one of two callbacks. The count is the only memory: it picks the
 * balance needed, and at the table's size it ends the offers.
 */
#include "menus/results/UpgradeOffer.h"

#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "shop/windows/UpgradePowerupsWindow.h"

#include <algorithm>

namespace plinkett {

namespace {

/// The balance from which the offer is due, by the number of offers made before.
constexpr std::array<std::uint32_t, 2> STARS_NEEDED{100, 1000};

bool isDue()
{
    const std::uint32_t askedCount = GameProgress::updgradePowerupsAskedCount;
    // The size is tested first, as it keeps the index in range. Count 0 needs 100 stars, count 1
    // needs 1000, and at 2 nothing is due.
    return askedCount < STARS_NEEDED.size() && GameProgress::stars >= STARS_NEEDED[askedCount];
}

bool ownsAnUpgrade()
{
    return std::ranges::any_of(UpgradeLevels::getPowerupLevels(), [](const auto& a_each) { return a_each.second > 0; });
}

} // namespace

void UpgradeOffer::makeIfDue(Callback a_onAccepted, Callback a_onDeclined)
{
    if (!isDue()) {
        a_onDeclined();
        return;
    }
    if (ownsAnUpgrade()) {
        // Owning an upgrade uses up all the offers at once, not just this one.
        GameProgress::updgradePowerupsAskedCount = STARS_NEEDED.size();
        a_onDeclined();
    } else {
        const auto window = std::make_shared<UpgradePowerupsWindow>();
        window->onCloseCallB = [onAccepted = std::move(a_onAccepted),
                                onDeclined = std::move(a_onDeclined)](bool a_isYes) {
            // Counted on the answer, whether yes or no, and before the callback runs.
            ++GameProgress::updgradePowerupsAskedCount;
            (a_isYes ? onAccepted : onDeclined)();
        };
        WindowManager::instance().addWindow(window);
    }
    GameProgress::save();
}

} // namespace plinkett
