/*
 * Counts what a run earns and books it into GameProgress. During the run the tally keeps the
 * score, the stars, the objectives done and the level-up mark. At the end bank adds the counts to
 * the lifetime totals, raises the track's records, completes the objectives whose values are
 * reached, and saves. It must be called once a run, as each call adds the same stars again.
 */
#include "run/RunTally.h"

#include "frame/GameHelper.h"
#include "progress/GameProgress.h"
#include "progress/hub/GameHub.h"

#include <limits>

namespace plinkett {

namespace {

using namespace Objective;
using Objectives = std::initializer_list<Index>;

/// The total is read afresh for each, as one objective's reward may count towards the next.
void completeReached(RunTally& a_run, Objectives a_objectives, const std::uint32_t& a_total)
{
    for (const Index index : a_objectives) {
        // An objective that is done already may come up again, as completeMission skips it.
        if (a_total >= GameProgress::missions[index].valueNeeded) {
            a_run.completeMission(GameProgress::missions[index]);
        }
    }
}

/// A trophy count rises by one a run at most, so it meets each value exactly.
void completeMet(RunTally& a_run, Objectives a_objectives, unsigned a_trophies)
{
    for (const Index index : a_objectives) {
        if (a_trophies == GameProgress::missions[index].valueNeeded) {
            a_run.completeMission(GameProgress::missions[index]);
        }
    }
}

void bankStars(RunTally& a_run, TrackScore& a_record)
{
    // The totals grow by every run, while the record keeps the best one: after a record of 120, a
    // run of 90 adds 90 and leaves 120.
    GameProgress::stars += a_run.coins;
    a_record.stars = std::max(a_record.stars, a_run.coins);
    GameProgress::coinsTotal += a_run.coins;
    completeReached(a_run, {POCKET_CHANGE}, GameProgress::coinsTotal);
    if (GameHelper::platform != PlatformName::Ios) {
        completeReached(a_run, {MONEY_MONEY}, GameProgress::coinsTotal);
    }
    completeReached(a_run, {MONEY_BAGS}, GameProgress::coinsTotal);
}

/// One for each day begun after the first.
unsigned bankTrophies(RunTally& a_run, TrackScore& a_record, unsigned a_day)
{
    // Day 3 gives bronze and silver and returns 2. Each flag is set before its count is read, so
    // this run's trophy is included. a_day must be at least 1, as 0 would wrap round in the
    // unsigned subtraction at the end.
    if (a_day > 1) {
        a_record.hasBronzeTrophy = true;
        completeMet(a_run, {BEGINNER, BRONZE_MEDALIST}, GameProgress::getTracksTotalBronzeTrophies());
    }
    if (a_day > 2) {
        a_record.hasSilverTrophy = true;
        completeMet(a_run, {COMPETITOR, ATHLETE, SILVER_MEDALIST}, GameProgress::getTracksTotalSilverTrophies());
    }
    if (a_day > 3) {
        a_record.hasGoldTrophy = true;
        completeMet(a_run, {WINNING_STREAK, ALMOST_THERE, GOLD_MEDALIST}, GameProgress::getTracksTotalGoldTrophies());
    }
    return std::min<unsigned>(a_day - 1, TrackScore::TROPHIES.size());
}

void bankUses(RunTally& a_run)
{
    GameProgress::headstartBasicUsed += a_run.headstartBasicUsed;
    GameProgress::headstartSuperUsed += a_run.headstartSuperUsed;
    completeReached(a_run, {HEADSTART, HEADSTART_X10},
                    GameProgress::headstartBasicUsed + GameProgress::headstartSuperUsed);
    GameProgress::savemeUsed += a_run.savemeUsed;
    completeReached(a_run, {CHEAT_DEATH, TEN_LIVES}, GameProgress::savemeUsed);
}

// Sends the track's records and not this run's figures, so bank must have raised them first.
void reportRecords(const TrackScore& a_record, bool a_wasWithoutSaveme)
{
    GameProgress::reportScore(Leaderboard::HIGHSCORES, static_cast<std::int32_t>(a_record.highscore));
    if (a_wasWithoutSaveme) {
        GameProgress::reportScore(Leaderboard::HIGHSCORES_NO_SAVEME,
                                  static_cast<std::int32_t>(a_record.highscoreNoSaveMe));
    }
    GameProgress::reportScore(Leaderboard::STARS_COLLECTED, static_cast<std::int32_t>(a_record.stars));
}

} // namespace

void RunTally::addScore(std::int64_t a_points)
{
    // The sum is made in 64 bits and then capped: 2147483000 + 1000 gives 2147483647. Points
    // should not be negative, as there is no lower limit and bank casts the score to unsigned.
    score =
        static_cast<std::int32_t>(std::min<std::int64_t>(score + a_points, std::numeric_limits<std::int32_t>::max()));
}

void RunTally::completeMission(Mission& a_mission)
{
    if (!a_mission.isDone) {
        missionsDone.emplace_back(a_mission.shortName);
        // The |= keeps a level-up that an earlier objective of the run has brought.
        isLevelUp |= GameProgress::completeMission(a_mission, false);
    }
}

void RunTally::completeDaysWithoutPowerups(unsigned a_day)
{
    // GameScene asks with each room shown. One powerup bars these objectives for the rest of the
    // run.
    if (!hasPickedPowerup) {
        completeReached(*this, {SURVIVOR, TOUGH_GUY, ALLERGIC}, a_day);
    }
}

RunResults RunTally::bank(TrackCategory a_category, unsigned a_trackNum, unsigned a_day)
{
    RunResults results{.trackCategory = a_category, .track = a_trackNum, .score = score, .coins = coins};
    TrackScore& record = GameProgress::getTrackScore(a_category, a_trackNum);
    const auto points = static_cast<std::uint32_t>(score);

    bankStars(*this, record);
    if (a_category == TrackCategory::MAIN) {
        GameProgress::scoreTotal += points;
        completeReached(*this, {JOGGER, RUNNER, MARATHONER, CHAMPION}, GameProgress::scoreTotal);
        // Compared before the record is raised, or no run could ever be new. An equal score does
        // not count as new.
        results.isNewHighscore = points > record.highscore;
        record.highscore = std::max(record.highscore, points);
    } else {
        results.trophiesCount = bankTrophies(*this, record, a_day);
        // On a mission track this stands for a full set of trophies in this run, whether or not
        // they were held before.
        results.isNewHighscore = results.trophiesCount == TrackScore::TROPHIES.size();
    }
    if (savemeUsed == 0) {
        record.highscoreNoSaveMe = std::max(record.highscoreNoSaveMe, points);
    }
    bankUses(*this);
    if (a_category == TrackCategory::MAIN) {
        reportRecords(record, savemeUsed == 0);
    }
    GameProgress::save();
    return results;
}

} // namespace plinkett
