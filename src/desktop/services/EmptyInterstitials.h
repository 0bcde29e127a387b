#pragma once

#include "platform/Interstitials.h"

namespace plinkett {

/// A service that has no ad for any location, so that every request stays pending.
class EmptyInterstitials : public Interstitials
{
public:
    bool isDisplayAllowed() const { return _isDisplayAllowed; }

    void startSession(std::string_view /*a_appId*/, std::string_view /*a_appSignature*/) override {}
    void cache(std::string_view /*a_location*/) override {}
    bool hasCached(std::string_view /*a_location*/) override { return false; }
    void show(std::string_view /*a_location*/) override {}
    void setDisplayAllowed(bool a_isAllowed) override { _isDisplayAllowed = a_isAllowed; }

private:
    bool _isDisplayAllowed = true;
};

} // namespace plinkett
