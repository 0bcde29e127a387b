/*
 * Describes analytics events as a name with text parameters, and declares the interface that a
 * backend implements. Values become strings when a parameter is built, so neither a backend nor
 * describeEvent has to deal with number types.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace plinkett {

struct AnalyticsParameter
{
    std::string name;
    std::string value;

    AnalyticsParameter(std::string_view a_name, std::string_view a_value) : name(a_name), value(a_value) {}

    // Takes integers and flags; string literals go to the constructor above, as a pointer is not
    // integral.
    template <std::integral Number>
    AnalyticsParameter(std::string_view a_name, Number a_value) : name(a_name)
    {
        // bool counts as integral too, and std::to_string would turn true into "1".
        if constexpr (std::same_as<Number, bool>) {
            value = a_value ? "true" : "false";
        } else {
            value = std::to_string(a_value);
        }
    }
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// "NAME | key=value | key=value"
inline std::string describeEvent(std::string_view a_name, const AnalyticsParameters& a_parameters)
{
    std::string text(a_name);
    // A name "Run" with coins 5 and won true gives "Run | coins=5 | won=true"; without parameters
    // the name stands alone.
    for (const auto& [name, value] : a_parameters) {
        text.append(" | ").append(name).append("=").append(value);
    }
    return text;
}

class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual void startSession(std::string_view a_key) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters) = 0;
    virtual void startTimedEvent(std::string_view a_name) = 0;
    virtual void endTimedEvent(std::string_view a_name) = 0;
};

} // namespace plinkett
