#pragma once

#include "desktop/services/Dialogs.h"
#include "platform/Store.h"

#include <string_view>

namespace plinkett {

/// What a games service would keep on its servers: the best scores and the achievements of the one local player.
class PlayerRecords
{
public:
    explicit PlayerRecords(Store& a_store) : _store(a_store) {}

    /// The board goes by its name on either service.
    void submitScore(std::string_view a_board, std::int64_t a_score);
    void unlock(std::string_view a_achievement);

    Dialog leaderboards() const;
    Dialog achievements() const;

private:
    Store& _store;
};

} // namespace plinkett
