#include "art/rig/Pose.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace plinkett::art {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// One foot through one stride. The other is half a stride behind, and twice a stride neither is on the ground.
const std::vector<Pose::Leg> STRIDE{
    {10, 0, -12},   // Contact.
    {-5, 0, 0},     // Under the weight.
    {-20, 6, 65},   // Push-off.
    {-23, 19, 125}, // Heel kick.
    {-6, 17, 75},   // Knee drive.
    {15, 12, -5},   // Reach.
};
/// The share of a stride at which the hip is lowest, just after contact.
constexpr double DIP = 0.13;

struct Gait
{
    double hipHeight;
    double bounce;
    double lean;
    double nod;
    Pose::Arm arm; ///< The middle of the swing.
    double armSwing;
    double armSpread; ///< Keeps arms that hardly swing from hiding each other.
};

const std::map<std::string_view, Gait> GAITS{
    {"sprint", {23, 2.2, 16, -10, {-10, 70}, 72, 0}},
    {"strut", {24, 1.8, 1, -10, {-2, 68}, 58, 0}},
    {"sleepwalk", {23, 2, -3, -6, {82, 4}, 5, 9}},
    {"dash", {21.5, 1.2, 40, -34, {-88, -8}, 5, 10}},
};

constexpr Pose TAKE_OFF{25, 10, -16, 0, {-12, 1, 65}, {8, 13, 20}, {-35, 60}, {45, 60}};

const std::map<std::string_view, std::vector<Pose>> JUMPS{
    {"leap",
     {TAKE_OFF,
      {25, 4, -22, 0, {-15, 3, 85}, {9, 19, 30}, {-65, 40}, {88, 50}},
      {25, 8, -14, 0, {-19, 13, 110}, {12, 18, 10}, {-80, 30}, {92, 48}},
      {25, 10, 0, 0, {-18, 15, 110}, {15, 9, -10}, {-100, -25}, {85, 35}}}},
    {"ballet",
     {TAKE_OFF,
      {25, 2, -14, 0, {-23, 11, 125}, {19, 18, 10}, {-70, 10}, {85, 25}},
      {25, -3, -16, 0, {-27, 22, 165}, {24, 24, 5}, {-98, -15}, {92, 15}},
      {25, 0, -10, 0, {-26, 17, 155}, {23, 15, 20}, {-100, -20}, {88, 20}}}},
    {"doze",
     {{25, -2, -6, 0, {-10, 1, 60}, {8, 11, 20}, {74, 4}, {90, 4}},
      {24, -4, -4, -18, {4, 4, 30}, {12, 9, 10}, {70, 10}, {88, 10}},
      {23, -4, 10, -38, {12, 5, 0}, {7, 10, 10}, {20, 10}, {72, 15}},
      {22, 0, 18, -44, {11, 3, -5}, {5, 10, 5}, {-35, -15}, {64, 20}}}},
    {"somersault",
     {TAKE_OFF,
      {20, 40, 10, 75, {2, 13, 60}, {6, 15, 50}, {5, 60}, {20, 60}},
      {20, 45, 15, 200, {1, 14, 70}, {5, 16, 60}, {0, 65}, {15, 65}},
      {22, 25, 0, 315, {-3, 12, 60}, {10, 12, 20}, {-30, 50}, {40, 60}},
      {24, 8, -4, 360, {-7, 17, 95}, {22, 12, -35}, {-85, 20}, {60, 75}}}},
};

/// A Catmull-Rom curve through evenly spaced keys, each a struct of nothing but doubles.
template <typename Key>
Key curveThrough(const std::vector<Key>& a_keys, double a_share, bool a_isLoop)
{
    using Numbers = std::array<double, sizeof(Key) / sizeof(double)>;
    const int count = static_cast<int>(a_keys.size());
    const double position = a_share * (a_isLoop ? count : count - 1);
    const int before = static_cast<int>(position);
    const double t = position - before;
    const std::array weights{-t * (1 - t) * (1 - t) / 2, 1 + t * t * (1.5 * t - 2.5), t * (0.5 + t * (2 - 1.5 * t)),
                             -t * t * (1 - t) / 2};
    Numbers mixed{};
    int index = before - 1;
    for (const double weight : weights) {
        const auto key =
            std::bit_cast<Numbers>(a_keys[a_isLoop ? (index + count) % count : std::clamp(index, 0, count - 1)]);
        std::ranges::transform(mixed, key, mixed.begin(),
                               [weight](double a_sum, double a_number) { return a_sum + weight * a_number; });
        ++index;
    }
    return std::bit_cast<Key>(mixed);
}

Pose run(const Gait& a_gait, double a_phase)
{
    const auto leg = [](double a_legPhase) {
        Pose::Leg foot = curveThrough(STRIDE, a_legPhase, true);
        foot.lift = std::max(foot.lift, 0.0);
        return foot;
    };
    // An arm is furthest back as the leg on its side reaches forwards, and folds as it comes to the front.
    const auto arm = [&](double a_legPhase, double a_spread) {
        const double swing = -a_gait.armSwing * std::cos(TURN * (a_legPhase + 0.08));
        return Pose::Arm{a_gait.arm.swing + swing + a_spread, a_gait.arm.bend + swing / 5};
    };
    const double step = 2 * TURN * (a_phase - DIP);
    return {.hipHeight = a_gait.hipHeight - a_gait.bounce * std::cos(step),
            .lean = a_gait.lean + 2 * std::cos(step),
            .nod = a_gait.nod + 3 * std::sin(step),
            .nearLeg = leg(a_phase),
            .farLeg = leg(a_phase + 0.5),
            .nearArm = arm(a_phase, -a_gait.armSpread),
            .farArm = arm(a_phase + 0.5, a_gait.armSpread)};
}

} // namespace

Pose poseOf(std::string_view a_motion, int a_frame, int a_frameCount)
{
    if (const auto gait = GAITS.find(a_motion); gait != GAITS.end()) {
        return run(gait->second, static_cast<double>(a_frame) / a_frameCount);
    }
    if (const auto jump = JUMPS.find(a_motion); jump != JUMPS.end()) {
        return curveThrough(jump->second, a_frame / std::max(a_frameCount - 1.0, 1.0), false);
    }
    throw std::runtime_error("the rig has no motion \"" + std::string(a_motion) + "\"");
}

} // namespace plinkett::art
