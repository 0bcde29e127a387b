#pragma once

#include "engine/core/Signal.h"

#include <cstdint>
#include <string_view>

namespace plinkett {

/// The games service of iOS.
class GameCenter
{
public:
    /// The answer to `authenticate`. The service repeats it each time the application comes back.
    Signal<bool> authenticationAnswered;

    virtual ~GameCenter() = default;

    virtual bool isSupported() = 0;
    virtual bool isAuthenticated() = 0;
    virtual void authenticate() = 0;
    virtual void reportScore(std::string_view a_leaderboard, std::int32_t a_score) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

} // namespace plinkett
