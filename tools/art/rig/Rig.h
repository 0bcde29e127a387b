#pragma once

#include "art/rig/Pose.h"

#include <pugixml.hpp>

namespace plinkett::art {

/// Puts a costume into a pose: each element with a data-bone is moved to that bone, and each path with a data-limb is
/// laid along that limb. The runner's centre is the origin.
void applyPose(pugi::xml_node a_costume, const Pose& a_pose);

} // namespace plinkett::art
