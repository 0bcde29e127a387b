#pragma once

namespace plinkett {

enum class Easing { Linear, EaseIn, EaseOut, EaseOutBounce, EaseOutBack };

/// Maps the share of the time that has passed to the share of the way.
double ease(Easing a_easing, double a_ratio);

} // namespace plinkett
