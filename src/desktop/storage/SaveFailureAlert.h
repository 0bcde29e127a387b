#pragma once

#include "desktop/storage/JsonStore.h"
#include "platform/Alerts.h"

namespace plinkett {

/// Tells the player, once a session, that the progress cannot be saved, and why. The store goes on trying at every
/// save, and the old file stays as it is.
class SaveFailureAlert
{
public:
    static constexpr const char* TITLE = "Plinkett cannot save";

    SaveFailureAlert(JsonStore& a_store, Alerts& a_alerts)
        : _failures(a_store.flushFailed.listen([this, &a_store, &a_alerts](const std::string& a_cause) {
              if (!std::exchange(_hasTold, true)) {
                  a_alerts.show(message(a_store.file(), a_cause), TITLE);
              }
          }))
    {}

private:
    static std::string message(const std::filesystem::path& a_file, const std::string& a_cause)
    {
        const std::string where = a_file.empty() ? "" : " in " + a_file.string();
        return "Your progress cannot be saved" + where + ": " + a_cause +
               ".\n\nYou can play on, and every save tries again. Until one succeeds, what you win now is lost when "
               "the game ends.";
    }

    bool _hasTold = false;
    Subscription _failures;
};

} // namespace plinkett
