/*
 * Keeps the player's progress in static fields, moves it to and from the store, and books rewards
 * and levels. Loading and saving both walk the key list of `forEachSaveKey`; `init` has to run
 * first, as it fills the objectives and then loads over them. Changes stay in memory until `save`
 * copies the fields into the store and flushes it. `completeMission` leaves saving to its caller,
 * while `reportPendingResults` collects the payments of `FreeStars` and saves once at the end.
 */
#include "progress/GameProgress.h"

#include "frame/GameHelper.h"
#include "frame/windows/WindowManager.h"
#include "platform/Platform.h"
#include "progress/FreeStars.h"
#include "progress/SaveKeys.h"
#include "progress/windows/LevelUpWindow.h"
#include "progress/windows/MissionDoneWindow.h"

#include <algorithm>
#include <unordered_set>

namespace plinkett {

namespace {

constexpr std::uint32_t OBJECTIVES_PER_LEVEL = 3;

template <class Field>
constexpr bool IS_NUMBER = std::is_integral_v<Field> && !std::is_same_v<Field, bool>;

// The store has a single number type, so every integer field travels as 64 bits; bool and text
// lists keep their own type.
template <class Field>
using Stored = std::conditional_t<IS_NUMBER<Field>, std::int64_t, Field>;

/// Nothing for a value of another type, or one that the field cannot hold.
template <class Field>
std::optional<Field> readField(const std::string& a_key)
{
    const std::optional<StoreValue> stored = GameHelper::services().store.get(a_key);
    const auto* value = stored ? std::get_if<Stored<Field>>(&*stored) : nullptr;
    if (value == nullptr) {
        return std::nullopt;
    }
    if constexpr (IS_NUMBER<Field>) {
        // A stored -1 or 4294967296 does not fit a 32-bit unsigned field and is turned down here
        // rather than wrapped by the cast below.
        if (!std::in_range<Field>(*value)) {
            return std::nullopt;
        }
    }
    return static_cast<Field>(*value);
}

unsigned countTrophies(bool TrackScore::*a_trophy)
{
    return static_cast<unsigned>(std::ranges::count(GameProgress::tracksMissionScore, true, a_trophy));
}

} // namespace

void GameProgress::init()
{
    // Must come before `load`, which writes the done flags into this list; filling it afterwards
    // would wipe them.
    missions = Mission::getMissions(GameHelper::platform);
    currentTrackCategory = TrackCategory::MISSION;
    currentTrackIndex = 1;
    load();
}

void GameProgress::load()
{
    forEachSaveKey([]<class Field>(const std::string& a_key, Field& a_field, const Field& a_default) {
        std::optional<Field> stored = readField<Field>(a_key);
        if (!stored) {
            // Also reached for an absent key, as on a first start.
            GameHelper::services().store.refuse(a_key);
        }
        a_field = std::move(stored).value_or(a_default);
    });

    // These two kinds of value index tables and pictures.
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        *upgrade.level = std::min(*upgrade.level, UpgradeLevels::MAX_LEVEL);
    }
    // Reset rather than clamped, unlike the levels above: 4 becomes 0, the free character, where
    // clamping would equip one that may be locked.
    if (equippedChar >= CHARACTER_COUNT) {
        equippedChar = 0;
    }
    // The hub keeps its list without repeats, and would unlock each copy that an edited save holds. Such a save may
    // hold very many, so the ones seen are looked up in a set, which points into the list as loaded.
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> pending;
    for (const std::string& reference : GameHub::pendingAchievements) {
        if (seen.insert(reference).second) {
            pending.push_back(reference);
        }
    }
    // Replaced only after the loop, because `seen` holds views into the old list's texts.
    GameHub::pendingAchievements = std::move(pending);
}

void GameProgress::save()
{
    Store& store = GameHelper::services().store;
    forEachSaveKey([&store]<class Field>(const std::string& a_key, const Field& a_field, const Field& /*a_default*/) {
        store.set(a_key, static_cast<Stored<Field>>(a_field));
    });
    store.flush();
}

void GameProgress::savePlayTime()
{
    Store& store = GameHelper::services().store;
    store.set(PLAY_TIME_KEY, std::int64_t{minutesPlayedTotal});
    store.flush();
}

TrackScore& GameProgress::getTrackScore(TrackCategory a_trackCategory, unsigned a_trackNum)
{
    // Track numbers start at 1; 0 wraps around to a huge index, for which `at` throws.
    return a_trackCategory == TrackCategory::MAIN ? tracksMainScore.at(a_trackNum - 1)
                                                  : tracksMissionScore.at(a_trackNum - 1);
}

unsigned GameProgress::getTracksTotalBronzeTrophies()
{
    return countTrophies(&TrackScore::hasBronzeTrophy);
}

unsigned GameProgress::getTracksTotalSilverTrophies()
{
    return countTrophies(&TrackScore::hasSilverTrophy);
}

unsigned GameProgress::getTracksTotalGoldTrophies()
{
    return countTrophies(&TrackScore::hasGoldTrophy);
}

void GameProgress::reportScore(std::string_view a_category, std::int32_t a_value)
{
    if (a_value > 0) {
        GameHub::reportScore(a_category, a_value);
    }
}

bool GameProgress::completeMission(Mission& a_mission, bool a_doShowBanner)
{
    // Keeps the reward from being paid twice, so callers may repeat the call whenever the
    // condition holds.
    if (a_mission.isDone) {
        return false;
    }

    // All is booked before anyone hears of it: a displaced window or the hub may save, and no save may hold the
    // objective without its reward and level.
    a_mission.complete();
    stars += a_mission.reward;
    coinsTotal += a_mission.reward;
    const auto doneCount = static_cast<std::uint32_t>(std::ranges::count(missions, true, &Mission::isDone));
    // Worked out from the count, which already includes this objective: 2 done give level 1, 3
    // give level 2, and all 33 give level 12.
    const std::uint32_t newLevel = doneCount / OBJECTIVES_PER_LEVEL + 1;
    const bool isLevelUp = std::exchange(level, newLevel) != newLevel;

    if (a_doShowBanner) {
        const auto banner = MissionDoneWindow::announce(std::make_shared<MissionDoneWindow>(a_mission.shortName));
        if (isLevelUp) {
            // The level window waits until the banner has gone; without a banner it is not shown
            // at all.
            banner->onExitCallB = [] { WindowManager::instance().addWindow(std::make_shared<LevelUpWindow>()); };
        }
    }
    GameHub::reportAchievementFromObjective(a_mission.shortName);
    logEvent("Objective completed", {{"name", a_mission.shortName}});
    if (isLevelUp) {
        logEvent("LevelUp", {{"level", newLevel}});
    }
    return isLevelUp;
}

std::uint32_t GameProgress::reportPendingResults()
{
    std::uint32_t total = 0;
    // Each round clears one pending mark, so the loop ends after three payments at most. With the
    // rating, the total can reach 3 * 500 + 1000 = 2500.
    while (FreeStars::payFirstPending({SocialPage::Facebook, SocialPage::Twitter, SocialPage::GooglePlus})) {
        total += FreeStars::SOCIAL_REWARD;
    }
    if (FreeStars::payPendingRating()) {
        total += FreeStars::RATING_REWARD;
    }
    // Comes after the payments, whose paid flags it reads, and before the save, so that an
    // objective completed here is stored too.
    FreeStars::checkIfFreeCoinsMissionIsDone();
    save();
    return total;
}

} // namespace plinkett
