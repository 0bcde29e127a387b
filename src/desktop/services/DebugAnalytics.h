#pragma once

#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace plinkett {

/// Writes each event as a debug line. Sessions are not written, so neither is the key.
class DebugAnalytics : public Analytics
{
public:
    void startSession(std::string_view /*a_key*/) override {}
    void endSession() override {}
    void startTimedEvent(std::string_view a_name) override { logEvent(a_name, {{"timed", "start"}}); }
    void endTimedEvent(std::string_view a_name) override { logEvent(a_name, {{"timed", "end"}}); }

    void logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters) override
    {
        debugLine("analytics: " + describeEvent(a_name, a_parameters));
    }
};

} // namespace plinkett
