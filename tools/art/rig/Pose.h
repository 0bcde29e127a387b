#pragma once

#include <string_view>

namespace plinkett::art {

/// Lengths are stage pixels and angles degrees. The runner faces right.
struct Pose
{
    struct Leg
    {
        double ahead = 0; ///< The ankle, from the runner's centre.
        double lift = 0;  ///< The ankle, over its height when standing.
        double toe = 0;   ///< Down from level.
    };

    struct Arm
    {
        double swing = 0; ///< Forwards from hanging.
        double bend = 0;  ///< At the elbow, forwards from straight.
    };

    double hipHeight = 0; ///< Over a standing ankle.
    double lean = 0;
    double nod = 0;
    double spin = 0; ///< Of the whole body, forwards.
    Leg nearLeg;
    Leg farLeg;
    Arm nearArm;
    Arm farArm;
};

/// The pose in one frame of a named motion. Runs loop; jumps end on the pose that is held until the landing.
Pose poseOf(std::string_view a_motion, int a_frame, int a_frameCount);

} // namespace plinkett::art
