/*
 * Checks the game's stars and life rings against what happened since the last audit. Each audit
 * follows the run on stage, takes a fresh snapshot, and compares the change with what newly booked
 * items and logged events explain. A mismatch throws through require; otherwise the snapshot
 * becomes the base for the next audit. The tallies in _run carry over between audits until a track
 * starts. The game's records must be cleared after each audit, or the same events would count
 * twice.
 */
#include "soak/Ledger.h"

#include "engine/text/TextField.h"
#include "frame/GameHelper.h"
#include "frame/scenes/SceneManager.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "run/GameScene.h"
#include "soak/Require.h"

#include <algorithm>

namespace plinkett {
namespace {

// One price per step up: an upgrade at level 2 has cost 100 + 1000 = 1100 stars.
constexpr std::array UPGRADE_PRICES{100, 1000, 4800, 9600, 14500};

/// In view or not.
const DisplayObject* findPart(const Container& a_parent, std::string_view a_name)
{
    // From the top, where the display is, to spare the search through the whole course.
    for (auto child = a_parent.children().rbegin(); child != a_parent.children().rend(); ++child) {
        if ((*child)->name() == a_name) {
            return child->get();
        }
        const auto* container = dynamic_cast<const Container*>(child->get());
        if (const DisplayObject* part = container != nullptr ? findPart(*container, a_name) : nullptr) {
            return part;
        }
    }
    return nullptr;
}

} // namespace

void Ledger::audit()
{
    // This goes first, as it may clear the tallies that the checks below add to.
    const bool isInRun = followRun();
    Books now = read();

    const std::int64_t objectives = newlyBooked(_books.objectives, now.objectives);
    // Objectives raise the earned total too, so they come off: a rise of 250 with one new
    // objective of 200 leaves 50 banked.
    const std::int64_t banked = now.starsEarned - _books.starsEarned - objectives;
    if (banked != 0 || now.scoreEarned != _books.scoreEarned) {
        require(isInRun && ++_run.bankings == 1, "a run was banked twice, or without being played");
        require(banked == _run.starsShown, "a run of ", _run.starsShown, " stars banked ", banked);
    }
    _run.results += timesLogged("Main Track WinScreen") + timesLogged("Mission WinScreen");
    require(_run.results <= 1, "a run showed its results twice");
    // A run without stars may leave both totals unchanged, so no banking is demanded of it.
    require(_run.results == 0 || _run.starsShown == 0 || _run.bankings == 1, "a finished run was not banked");

    const std::int64_t stars = _books.stars + objectives + banked - headstartsPaid() +
                               newlyBooked(_books.rewardsAndPurchases, now.rewardsAndPurchases);
    require(now.stars == stars, "the stars went from ", _books.stars, " to ", now.stars, " instead of ", stars);

    // Rings paid are added back: going from 5 to 4 with 2 paid means that 1 was found.
    const std::int64_t ringsFound = now.rings - _books.rings + savemesPaid();
    require(ringsFound == 0 || (ringsFound == 1 && isInRun), "the life rings went from ", _books.rings, " to ",
            now.rings);
    _books = std::move(now);
}

void Ledger::auditSave() const
{
    // The store is compared with the last snapshot, not with live progress, so any change since
    // then must be audited first.
    require(_game.saved("stars") == _books.stars && _game.saved("savemeGems") == _books.rings &&
                _game.saved("coinsTotal") == _books.starsEarned,
            "the save differs from the books");
}

Ledger::Books Ledger::read()
{
    Books books{.stars = GameProgress::stars,
                .rings = GameProgress::savemeGems,
                .starsEarned = GameProgress::coinsTotal,
                .scoreEarned = GameProgress::scoreTotal,
                .rewardsAndPurchases = {{GameProgress::hasLikedFacebook, 500},
                                        {GameProgress::hasConnectedToFacebook, 500},
                                        {GameProgress::hasFollowedTwitter, 500},
                                        {GameProgress::hasLikedGooglePlus, 500},
                                        {GameProgress::hasRated, 1000},
                                        {UpgradeLevels::CHAR2_UNLOCKED, -15000},
                                        {UpgradeLevels::CHAR3_UNLOCKED, -20000},
                                        {UpgradeLevels::CHAR4_UNLOCKED, -25000}}};
    for (const UpgradeLevels::Upgrade& upgrade : UpgradeLevels::UPGRADES) {
        require(*upgrade.level <= UPGRADE_PRICES.size(), upgrade.name, " is above its top level");
        for (std::size_t level = 0; level < UPGRADE_PRICES.size(); ++level) {
            // Each level is an item of its own, booked once passed: level 2 books -100 and -1000,
            // and leaves the other three open.
            books.rewardsAndPurchases.push_back({*upgrade.level > level, -UPGRADE_PRICES[level]});
        }
    }
    for (const Mission& mission : GameProgress::missions) {
        books.objectives.push_back({mission.isDone, 200});
    }
    // With no network to post to, sharing ticks its objective off unpaid.
    if (GameHelper::platform == PlatformName::Desktop) {
        books.objectives[Objective::BRAG_BRAG].stars = 0;
    }
    return books;
}

// Items are matched by position, so both lists must come from read(), which builds them in a fixed
// order. An item may become booked but never open again, and only those that changed count towards
// the sum.
std::int64_t Ledger::newlyBooked(const std::vector<Item>& a_before, const std::vector<Item>& a_after)
{
    std::int64_t stars = 0;
    for (std::size_t i = 0; i < a_after.size(); ++i) {
        require(a_after[i].isBooked || !a_before[i].isBooked, "item ", i, " of ", a_after[i].stars, " stars was lost");
        stars += a_after[i].isBooked != a_before[i].isBooked ? a_after[i].stars : 0;
    }
    return stars;
}

// Once the scene is gone, starsShown keeps the last number read, so that a late results screen can
// still be checked against it.
bool Ledger::followRun()
{
    if (std::ranges::count(_game.sounds(), "trackStart") > 0) {
        _run = {};
    }
    // It may lie under another scene.
    for (const auto& scene : SceneManager::instance().currentScene()->parent()->children()) {
        if (const auto* run = dynamic_cast<const GameScene*>(scene.get())) {
            _run.starsShown = std::stoll(dynamic_cast<const TextField&>(*findPart(*run, "txtCash")).text());
            return true;
        }
    }
    return false;
}

std::int64_t Ledger::headstartsPaid()
{
    const int basic = timesLogged("Headstart button clicked");
    const int super = timesLogged("SuperHeadstart button clicked");
    _run.headstarts += basic + super;
    require(_run.headstarts <= 1, "two headstarts were paid for in one run");
    // Each upgrade level takes 100 off: at level 2 a basic headstart costs 1000 - 200 = 800 stars.
    return basic * 1000 + super * 1500 - std::int64_t{basic + super} * 100 * UpgradeLevels::HEADSTART_DISTANCE_LEVEL;
}

std::int64_t Ledger::savemesPaid()
{
    if (timesLogged("Saveme used") == 0) {
        return 0;
    }
    require(_run.bankings == 0, "a run was saved after its end");
    // The price doubles with each use in a run, less the upgrade level, but is at least 1: at
    // level 2 the first three cost 1, 1 and 2.
    return std::max<std::int64_t>(1, (std::int64_t{1} << _run.savemes++) - UpgradeLevels::SAVEME_LEVEL);
}

// Matches the start of an event, so any text after the name is ignored, and "SuperHeadstart" does
// not count as "Headstart".
int Ledger::timesLogged(std::string_view a_event) const
{
    return static_cast<int>(std::ranges::count_if(
        _game.events(), [a_event](const std::string& a_each) { return a_each.starts_with(a_event); }));
}

} // namespace plinkett
