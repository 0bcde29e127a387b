/*
 * Turns a time ratio from 0 to 1 into progress that starts at 0 and ends at 1; the bounce is
 * pieced together from parabolas.
 */
#include "engine/animation/Easing.h"

namespace plinkett {

namespace {

/// A fall followed by three bounces, each a quarter as high as the one before.
double bounce(double a_ratio)
{
    // Stretches the ratio so that the fall takes 1 unit and the bounces 1, 0.5 and 0.25.
    // Neighbouring arcs meet at exactly 1.
    const double time = a_ratio * 2.75;
    const auto arc = [time](double a_peakTime, double a_height) {
        return (time - a_peakTime) * (time - a_peakTime) + 1 - a_height;
    };
    if (time < 1) {
        return arc(0, 1);
    }
    if (time < 2) {
        return arc(1.5, 1.0 / 4);
    }
    return time < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

} // namespace

double ease(Easing a_easing, double a_ratio)
{
    constexpr double TEN_PERCENT_OVERSHOOT = 1.70158;
    const double left = 1 - a_ratio;
    switch (a_easing) {
    case Easing::Linear: break;
    case Easing::EaseIn: return a_ratio * a_ratio * a_ratio;
    case Easing::EaseOut: return 1 - left * left * left;
    case Easing::EaseOutBounce: return bounce(a_ratio);
    // Passes 1 before settling: a ratio of 0.5 gives 1 + 0.25 * (0.851 - 0.5), about 1.088.
    case Easing::EaseOutBack: return 1 + left * left * (TEN_PERCENT_OVERSHOOT * a_ratio - left);
    }
    return a_ratio;
}

} // namespace plinkett
