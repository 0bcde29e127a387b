/*
 * Prints the table line by line and counts the targets set and missed on the way, from which
 * summarize makes the closing line.
 */
#include "bench/Report.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace plinkett::bench {

namespace {

constexpr int LABEL_WIDTH = 58;
constexpr int FIGURE_WIDTH = 14;
constexpr int SYMBOL_WIDTH = 2;

// Pads the symbol to two characters, so that the figures line up whatever their unit.
std::string format(double a_value, Report::Unit a_unit)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(a_unit.decimals) << a_value << ' ' << std::left << std::setw(SYMBOL_WIDTH)
         << a_unit.symbol;
    return text.str();
}

void printLine(std::string_view a_label, std::string_view a_value, std::string_view a_limit, std::string_view a_verdict)
{
    // std::endl flushes, so the rows so far can be seen even if a later measurement throws.
    std::cout << "  " << std::left << std::setw(LABEL_WIDTH) << a_label << std::right << std::setw(FIGURE_WIDTH)
              << a_value << std::setw(FIGURE_WIDTH) << a_limit << "  " << a_verdict << std::endl;
}

} // namespace

Report::Report()
{
    printLine("", "measured", "at most", "");
}

void Report::section(std::string_view a_title)
{
    std::cout << a_title << std::endl;
}

void Report::row(std::string_view a_label, double a_value, Unit a_unit, std::optional<double> a_limit)
{
    const std::string value = format(a_value, a_unit);
    if (!a_limit) {
        printLine(a_label, value, "", "");
        return;
    }
    // Reads the number back from the printed text: 1.004 as a ratio with a limit of 1 prints as
    // 1.00 and is met. The limit itself is compared unrounded.
    const bool isMet = std::stod(value) <= *a_limit;
    ++_targets;
    _misses += isMet ? 0 : 1;
    printLine(a_label, value, format(*a_limit, a_unit), isMet ? "met" : "MISSED");
}

void Report::summarize() const
{
    std::cout << '\n' << _targets - _misses << " of " << _targets << " targets met.\n";
}

} // namespace plinkett::bench
