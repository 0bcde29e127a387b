#pragma once

#include "desktop/storage/JsonStore.h"
#include "platform/Alerts.h"

namespace plinkett {

/// Tells the player what became of the save. At the start: a save that is left as it is, with nothing saved this
/// session; one that could not be understood, set aside for a fresh start; a lock that could not be had. Later, once a
/// session, that the progress cannot be saved, and why: the store goes on trying at every save, and the old file stays
/// as it is. And where a copy is kept: of a save with values that could not be used, or of another save that was put in
/// place of the game's own.
class SaveFailureAlert
{
public:
    static constexpr const char* TITLE = "Plinkett cannot save";
    static constexpr const char* FRESH_START_TITLE = "Plinkett starts afresh";
    static constexpr const char* LOCK_TITLE = "Plinkett cannot lock the save";
    static constexpr const char* KEPT_TITLE = "Plinkett keeps a copy of the save";

    SaveFailureAlert(JsonStore& a_store, const SaveLock& a_lock, Alerts& a_alerts)
        : _failures(a_store.flushFailed.listen([this, &a_store, &a_alerts](const std::string& a_cause) {
              if (!std::exchange(_hasTold, true)) {
                  a_alerts.show(failure(a_store.file(), a_cause), TITLE);
              }
          })),
          _refusals(a_store.refusedValuesKept.listen(
              [&a_store, &a_alerts](const std::vector<std::string>& a_values, const std::filesystem::path& a_keptAs) {
                  a_alerts.show(refusal(a_store.file(), a_values, a_keptAs), KEPT_TITLE);
              })),
          _others(a_store.otherFileKept.listen([&a_store, &a_alerts](const std::filesystem::path& a_keptAs) {
              a_alerts.show("While you played, another program put a save of its own in place of yours in " +
                                a_store.file().string() + ". That save is kept as " + a_keptAs.string() +
                                ", and your progress is saved as usual.",
                            KEPT_TITLE);
          }))
    {
        const std::string file = a_store.file().string();
        if (a_store.heldBack()) {
            a_alerts.show("Your save in " + file + " cannot be used: " + *a_store.heldBack() +
                              ".\n\nIt is left as it is, and nothing is saved until the game is started again. You "
                              "can play, but what you win now is lost when the game ends.",
                          TITLE);
            _hasTold = true;
            return;
        }
        if (a_store.setAsideAs()) {
            a_alerts.show("Your save in " + file + " " + a_store.setAsideBecause() + ". It is kept as " +
                              a_store.setAsideAs()->string() + ", and the game starts afresh.",
                          FRESH_START_TITLE);
        }
        if (a_lock.failure()) {
            a_alerts.show("The lock " + a_lock.file().string() + " cannot be had: " + *a_lock.failure() +
                              ".\n\nAnother game started on the same save would not be stopped, and the last one to "
                              "end would undo what the others saved. Play one game at a time.",
                          LOCK_TITLE);
        }
    }

private:
    static std::string failure(const std::filesystem::path& a_file, const std::string& a_cause)
    {
        const std::string where = a_file.empty() ? "" : " in " + a_file.string();
        return "Your progress cannot be saved" + where + ": " + a_cause +
               ".\n\nYou can play on, and every save tries again. Until one succeeds, what you win now is lost when "
               "the game ends.";
    }

    static std::string refusal(const std::filesystem::path& a_file, const std::vector<std::string>& a_values,
                               const std::filesystem::path& a_keptAs)
    {
        std::string values;
        for (const std::string& value : a_values) {
            values += (values.empty() ? "" : ", ") + value;
        }
        return "Your save in " + a_file.string() + " holds values that the game cannot use: " + values +
               ". They take their defaults, and the save as it was is kept as " + a_keptAs.string() + ".";
    }

    bool _hasTold = false;
    Subscription _failures;
    Subscription _refusals;
    Subscription _others;
};

} // namespace plinkett
