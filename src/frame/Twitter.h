#pragma once

#include "platform/PostingSheet.h"

namespace plinkett {

/// Short-message posting. Where the platform has no posting sheet, it answers that posting is not supported.
class Twitter
{
public:
    /// Carries the names of `TwitterEvent`.
    static Signal<std::string_view>& eventDispatcher();
    static int iosVersion();
    static bool isSupported();
    static bool isLoggedIn();
    static void post(std::string_view a_msg);
};

} // namespace plinkett
