#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace plinkett {

class Interstitials
{
public:
    /// An interstitial, of whichever location, is ready to be shown.
    Signal<> cached;

    virtual ~Interstitials() = default;

    virtual void startSession(std::string_view a_appId, std::string_view a_appSignature) = 0;
    virtual void cache(std::string_view a_location) = 0;
    virtual bool hasCached(std::string_view a_location) = 0;
    virtual void show(std::string_view a_location) = 0;
    virtual void setDisplayAllowed(bool a_isAllowed) = 0;
};

} // namespace plinkett
