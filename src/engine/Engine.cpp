/*
 * Scales between the stage's own units and a viewport on the screen, and hands time and drawing on
 * to the stage. Stopping halts the frames only; `draw` still works.
 */
#include "engine/Engine.h"

namespace plinkett {

Engine::Engine(double a_stageWidth, double a_stageHeight, const Rect& a_viewport)
    : _stage(a_stageWidth, a_stageHeight), _viewport(a_viewport)
{}

// Undoes the matrix in `draw`: with a viewport 400 wide at x 100 and a stage 800 wide, screen x
// 300 becomes 200 * 800 / 400 = 400. The floor of 1 avoids dividing by a zero size.
Point Engine::toStage(Point a_screenPosition) const
{
    return {(a_screenPosition.x - _viewport.x) * _stage.size().x / std::max(_viewport.width, 1.0),
            (a_screenPosition.y - _viewport.y) * _stage.size().y / std::max(_viewport.height, 1.0)};
}

void Engine::step(double a_realSeconds)
{
    if (_isStarted) {
        _stage.step(a_realSeconds);
    }
}

void Engine::draw(DrawList& a_list) const
{
    const Matrix toScreen{.a = _viewport.width / _stage.size().x,
                          .d = _viewport.height / _stage.size().y,
                          .tx = _viewport.x,
                          .ty = _viewport.y};
    _stage.draw(a_list, {toScreen, 1, _viewport});
}

} // namespace plinkett
