#pragma once

#include "engine/core/Geometry.h"

namespace plinkett {

constexpr double STAGE_WIDTH = 1136;
constexpr double STAGE_HEIGHT = 640;
constexpr Point STAGE_CENTER{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};

constexpr int FRAME_RATE = 60;
constexpr double FRAME_SECONDS = 1.0 / FRAME_RATE;

struct GameSettings
{
    /// Selects the service identifiers.
    static constexpr bool IS_RELEASE_MODE = true;
    static constexpr unsigned tracksMainNum = 1;
    static constexpr unsigned tracksMissionNum = 15;
    /// Button rows are laid out for a stage of 960 by 640, and spread by this.
    static constexpr Point SCALE_OFFSET{std::max(1.0, STAGE_WIDTH / 960), std::max(1.0, STAGE_HEIGHT / 640)};
};

} // namespace plinkett
