#pragma once

#include "frame/TrackCategory.h"
#include "run/RunScene.h"
#include "support/HeadlessGame.h"

namespace plinkett {

/// A place on the stage where a touch is only ever a jump.
constexpr Point JUMP_SPOT{800, 300};

/// A map one room wide that holds the given `<object>` elements.
std::string mapWith(std::string_view a_objects);
/// A building of that picture and size standing on the ground, with its hit area.
std::string building(std::string_view a_name, int a_x, int a_width, int a_height);
/// Before `start`: every level map holds these objects in place of its own.
void useLevels(HeadlessGame& a_game, std::string_view a_objects);

/// Makes a run the current scene, past the menus.
void startRun(HeadlessGame& a_game, TrackCategory a_category = TrackCategory::MAIN, unsigned a_track = 1);
/// The run or tutorial, which must be the current scene.
const RunScene& currentRun();
/// Steps until the runner has reached that x of the course, and gives the number of frames.
int runTo(HeadlessGame& a_game, double a_x);
/// Steps, without jumping, to the frame in which the last life is lost.
void loseLives(HeadlessGame& a_game);

} // namespace plinkett
