/*
 * Freezes small SVG animations at a moment and compares the attribute left on their parent
 * element. `frozen` wraps the animation in a scaled group, so a transform has something to be
 * added to.
 */
#include "art/svg/Animation.h"

#include <gtest/gtest.h>

#include <string>

namespace plinkett::art {
namespace {

std::string frozen(const std::string& a_animations, double a_seconds, const char* a_attribute)
{
    pugi::xml_document document;
    document.load_string(("<g transform='scale(2)'>" + a_animations + "</g>").c_str());
    freeze(document, a_seconds);
    return document.first_child().attribute(a_attribute).value();
}

TEST(AnimationTest, FollowsTheTimingAttributes)
{
    // The values 0, 10 and 30 spread over 2 s, 10 being reached at 1 s. Begun 1 s early, 0.5 s is
    // 1.5 s in, halfway from 10 to 30: 20. The spline has x = t³, so an eighth of the first
    // segment gives t = 0.5 and an eased 0.875 of 10: 8.75.
    const struct
    {
        std::string timing;
        double seconds;
        double expected;
    } cases[] = {
        {"", 0.5, 5},
        {"", 9, 30},
        {"repeatCount='indefinite'", 2.5, 5},
        {"repeatCount='indefinite' begin='-1s'", 0.5, 20},
        {"keyTimes='0;0.125;1'", 0.125, 5},
        {"keySplines='0 1 0 1;0 0 1 1'", 0.125, 8.75},
    };
    for (const auto& test : cases) {
        const std::string animation = "<animate attributeName='x' values='0;10;30' dur='2s' " + test.timing + "/>";
        EXPECT_NEAR(std::stod(frozen(animation, test.seconds, "x")), test.expected, 0.001) << test.timing;
    }
}

TEST(AnimationTest, BlendsPathsAndStacksTransforms)
{
    EXPECT_EQ(frozen("<animate attributeName='d' values='M0-2Z;M4 6Z' dur='1s'/>", 0.5, "d"), "M2.000000 2.000000Z");
    EXPECT_EQ(
        frozen("<animateTransform attributeName='transform' type='rotate' additive='sum' values='0;90' dur='1s'/>", 1,
               "transform"),
        "scale(2) rotate(90)");
    // Four numbers cannot be blended with two.
    EXPECT_THROW(frozen("<animate attributeName='d' values='M0 0 1 1;M4 6' dur='1s'/>", 0.5, "d"), std::runtime_error);
}

} // namespace
} // namespace plinkett::art
