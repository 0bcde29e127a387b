/*
 * Poses a costume of two bare legs through twelve frames of each gait and reads the ankle heights
 * back from the leg paths.
 */
#include "art/rig/Rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace plinkett::art {
namespace {

constexpr int FRAMES = 12;
constexpr double ANKLE_ON_THE_GROUND = 27;

TEST(RigTest, EveryGaitTouchesTheGroundLeavesItAndNeverSinksIn)
{
    for (const char* gait : {"sprint", "strut", "sleepwalk", "dash"}) {
        std::vector<double> lowerAnkles(FRAMES);
        for (int frame = 0; frame < FRAMES; ++frame) {
            pugi::xml_document costume;
            costume.load_string("<g><path data-limb='nearLeg'/><path data-limb='farLeg'/></g>");
            applyPose(costume, poseOf(gait, frame, FRAMES));
            for (const pugi::xml_node leg : costume.first_child()) {
                const std::string path = leg.attribute("d").value();
                // The path's last number is the ankle's y, which grows downwards, so the larger
                // one belongs to the lower foot.
                lowerAnkles[frame] = std::max(lowerAnkles[frame], std::stod(path.substr(path.rfind(' '))));
            }
        }
        EXPECT_NEAR(std::ranges::max(lowerAnkles), ANKLE_ON_THE_GROUND, 0.01) << gait;
        // In some frame even the lower foot is more than 3 above the ground.
        EXPECT_LT(std::ranges::min(lowerAnkles), ANKLE_ON_THE_GROUND - 3) << gait;
    }
}

} // namespace
} // namespace plinkett::art
