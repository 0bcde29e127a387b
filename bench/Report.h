#pragma once

#include <optional>
#include <string_view>

namespace plinkett::bench {

/// The table on standard output, printed row by row as the figures come in.
class Report
{
public:
    struct Unit
    {
        std::string_view symbol;
        int decimals;
    };

    static constexpr Unit COUNT{"", 0};
    static constexpr Unit RATIO{"x", 2};
    static constexpr Unit MICROSECONDS{"us", 1};
    static constexpr Unit MILLISECONDS{"ms", 1};
    static constexpr Unit BYTES{"B", 0};
    static constexpr Unit MEGABYTES{"MB", 1};

    Report();

    void section(std::string_view a_title);
    /// A figure with a limit is judged as it is printed, rounded to its unit's decimals.
    void row(std::string_view a_label, double a_value, Unit a_unit, std::optional<double> a_limit = {});
    void summarize() const;

private:
    int _targets = 0;
    int _misses = 0;
};

} // namespace plinkett::bench
