/*
 * Keeps scores and achievements in the store and lists them as text for two dialogs. Both tables
 * pair a store key with the identifiers that callers use; submitting and unlocking look the record
 * up there, while the dialogs walk the whole table in its order. The values live in the store
 * alone, so each dialog shows what it holds at that moment.
 */
#include "desktop/services/PlayerRecords.h"

#include "desktop/services/StoredValue.h"
#include "engine/core/Log.h"
#include "platform/BuildSettings.h"
#include "progress/hub/GameHub.h"

#include <algorithm>
#include <array>
#include <span>

namespace plinkett {

namespace {

constexpr const char* FOOTNOTE = "\nKept on this computer only.";

struct Record
{
    // Names the saved value: under a changed key, an earlier record would no longer be found.
    const char* key;
    const char* title;
    std::string_view playGamesId;
    std::string_view gameCenterId;
};

constexpr std::array<Record, 3> BOARDS{{
    {"bestScore", "Highscore", BuildSettings::LEADERBOARD_HIGHSCORES, Leaderboard::HIGHSCORES},
    {"bestScoreNoSaveMe", "Highscore without Save Me", BuildSettings::LEADERBOARD_HIGHSCORES_NO_SAVEME,
     Leaderboard::HIGHSCORES_NO_SAVEME},
    {"bestStars", "Most stars in one run", BuildSettings::LEADERBOARD_STARS_COLLECTED, Leaderboard::STARS_COLLECTED},
}};

// These give no `gameCenterId`, which leaves it empty.
constexpr std::array<Record, 5> ACHIEVEMENTS{{
    {"hasBeginner", "Beginner", BuildSettings::ACHIEVEMENT_BEGINNER},
    {"hasAllergic", "Allergic", BuildSettings::ACHIEVEMENT_ALLERGIC},
    {"hasPocketChange", "Pocket Change", BuildSettings::ACHIEVEMENT_POCKET_CHANGE},
    {"hasBronzeMedalist", "Bronze Medalist", BuildSettings::ACHIEVEMENT_BRONZE_MEDALIST},
    {"hasLittleBoost", "Little Boost", BuildSettings::ACHIEVEMENT_LITTLE_BOOST},
}};

const Record* find(std::span<const Record> a_records, std::string_view a_id)
{
    for (const Record& record : a_records) {
        // Without the check for an empty identifier, one would match the first achievement through
        // its missing second name.
        if (a_id == record.playGamesId || (!a_id.empty() && a_id == record.gameCenterId)) {
            return &record;
        }
    }
    debugLine("The games service was given an identifier that it does not know");
    return nullptr;
}

} // namespace

void PlayerRecords::submitScore(std::string_view a_board, std::int64_t a_score)
{
    if (const Record* board = find(BOARDS, a_board)) {
        StoredValue<std::int64_t> best(_store, board->key);
        // With 120 stored, a score of 90 sets 120 again, which `StoredValue` does not write; 150
        // replaces it.
        best.set(std::max(best.get(), a_score));
    }
}

void PlayerRecords::unlock(std::string_view a_achievement)
{
    if (const Record* achievement = find(ACHIEVEMENTS, a_achievement)) {
        StoredValue<bool>(_store, achievement->key).set(true);
    }
}

Dialog PlayerRecords::leaderboards() const
{
    std::string text;
    for (const Record& board : BOARDS) {
        const std::int64_t best = StoredValue<std::int64_t>(_store, board.key).get();
        // An absent score reads as 0, so a stored 0 also shows as "none yet".
        text.append(board.title).append(": ").append(best > 0 ? std::to_string(best) : "none yet").append("\n");
    }
    return {"Leaderboards", text + FOOTNOTE};
}

Dialog PlayerRecords::achievements() const
{
    std::string text;
    for (const Record& achievement : ACHIEVEMENTS) {
        const bool isUnlocked = StoredValue<bool>(_store, achievement.key).get();
        text.append(achievement.title).append(isUnlocked ? ": unlocked\n" : ": locked\n");
    }
    return {"Achievements", text + FOOTNOTE};
}

} // namespace plinkett
