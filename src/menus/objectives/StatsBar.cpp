/*
 * Writes a statistic as a single scaled-down text, set off from the row's corner by a fixed
 * amount; the container's own position is left alone.
 */
#include "menus/objectives/StatsBar.h"

#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr TextStyle VALUE{370, 60, Font::YELLOW, HAlign::Left, VAlign::Top};
constexpr Point VALUE_OFFSET{16, 21};
constexpr double VALUE_SCALE = 0.55;

} // namespace

StatsBar::StatsBar(Point a_pos, std::uint64_t a_value)
{
    addChild(makeText(VALUE, std::to_string(a_value), a_pos + VALUE_OFFSET, VALUE_SCALE));
}

} // namespace plinkett
