/*
 * Poses a costume by working out its joints from a Pose and writing them into the SVG as
 * attributes. Skeleton collects transforms by bone name and path data by limb name, and fillIn
 * then copies them onto the marked elements. Points are complex numbers with y pointing down, as
 * in SVG, so a growing angle turns clockwise on the screen.
 */
#include "art/rig/Rig.h"

#include "art/svg/Xml.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <stdexcept>

namespace plinkett::art {
namespace {

using Point = std::complex<double>;
using Values = std::map<std::string, std::string>;

/// The ground is 31 under the runner's centre, and the shoe takes up the rest.
constexpr double STANDING_ANKLE_Y = 27;
constexpr double HIP_X = -3;
/// Thigh and shin are equally long, as are the two halves of an arm.
constexpr double LEG_BONE = 13;
constexpr double ARM_BONE = 10.5;
constexpr double HIP_TO_SHOULDER = 12;
constexpr double HIP_TO_NECK = 16;

/// A step of some length, turned forwards from straight down.
Point swung(double a_length, double a_degrees)
{
    // Straight down is 90 degrees here. A swing of 0 gives (0, length), and a swing of 90 gives
    // (length, 0), straight ahead.
    return std::polar(a_length, (90 - a_degrees) * std::numbers::pi / 180);
}

std::string text(Point a_point)
{
    return std::to_string(a_point.real()) + " " + std::to_string(a_point.imag());
}

std::string placed(Point a_at, double a_clockwise)
{
    return "translate(" + text(a_at) + ") rotate(" + std::to_string(a_clockwise) + ")";
}

struct Skeleton
{
    Values bones;
    Values limbs;

    void addLeg(const std::string& a_side, Point a_hip, const Pose::Leg& a_leg)
    {
        const Point wanted = Point(a_leg.ahead, STANDING_ANKLE_Y - a_leg.lift) - a_hip;
        // An ankle out of reach is pulled back along the same line, and the arc cosine below never
        // gets more than 1. With the hip at (-3, 4) and the ankle wanted at (10, 27), the distance
        // of 26.4 becomes 26 and the leg is straight.
        const double reach = std::min(std::abs(wanted), 2 * LEG_BONE);
        // Two equal bones and the line from hip to ankle form an isosceles triangle, whose angle
        // at the hip is this arc cosine. Subtracting it bends the knee forwards; adding it would
        // bend it backwards.
        const Point knee = a_hip + std::polar(LEG_BONE, std::arg(wanted) - std::acos(reach / (2 * LEG_BONE)));
        const Point ankle = a_hip + std::polar(reach, std::arg(wanted));
        limbs[a_side + "Leg"] = "M" + text(a_hip) + " " + text(knee) + " " + text(ankle);
        bones[a_side + "Foot"] = placed(ankle, a_leg.toe);
    }

    void addArm(const std::string& a_side, Point a_shoulder, const Pose::Arm& a_arm)
    {
        const Point elbow = a_shoulder + swung(ARM_BONE, a_arm.swing);
        const Point hand = elbow + swung(ARM_BONE, a_arm.swing + a_arm.bend);
        limbs[a_side + "Arm"] = "M" + text(a_shoulder) + " " + text(elbow) + " " + text(hand);
        // Swinging forwards is anticlockwise on the screen, while rotate counts clockwise, hence
        // the signs.
        bones[a_side + "Hand"] = placed(hand, -a_arm.swing - a_arm.bend);
    }
};

void fillIn(pugi::xml_node a_costume, const std::string& a_marker, const char* a_attribute, const Values& a_values)
{
    for (const pugi::xpath_node& marked : a_costume.select_nodes((".//@" + a_marker).c_str())) {
        const auto value = a_values.find(marked.attribute().value());
        // A misspelt marker stops the run, but a bone or limb that no element asks for is ignored.
        if (value == a_values.end()) {
            throw std::runtime_error("the rig has no " + a_marker + " \"" + marked.attribute().value() + "\"");
        }
        setAttribute(marked.parent(), a_attribute, value->second);
    }
}

} // namespace

void applyPose(pugi::xml_node a_costume, const Pose& a_pose)
{
    const Point hip(HIP_X, STANDING_ANKLE_Y - a_pose.hipHeight);
    // A step of length 1 along the back: no lean gives (0, -1), and a positive lean tips it ahead.
    const Point up = swung(1, 180 - a_pose.lean);
    const Point shoulder = hip + up * HIP_TO_SHOULDER;

    Skeleton skeleton;
    // Only the body's transform contains the spin. The other places are worked out without it, so
    // a part spins only if it is nested inside the body's element.
    skeleton.bones = {{"body", placed({}, a_pose.spin)},
                      {"torso", placed(hip, a_pose.lean)},
                      {"head", placed(hip + up * HIP_TO_NECK, a_pose.lean + a_pose.nod)}};
    skeleton.addLeg("near", hip, a_pose.nearLeg);
    skeleton.addLeg("far", hip, a_pose.farLeg);
    skeleton.addArm("near", shoulder, a_pose.nearArm);
    skeleton.addArm("far", shoulder, a_pose.farArm);
    fillIn(a_costume, "data-bone", "transform", skeleton.bones);
    fillIn(a_costume, "data-limb", "d", skeleton.limbs);
}

} // namespace plinkett::art
