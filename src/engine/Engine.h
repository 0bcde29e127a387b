#pragma once

#include "engine/display/Stage.h"

namespace plinkett {

/// A stage shown in a viewport of the screen. While it is stopped it runs no frames.
class Engine
{
public:
    Engine(double a_stageWidth, double a_stageHeight, const Rect& a_viewport);

    Stage& stage() { return _stage; }

    /// In the screen's pixels.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& a_viewport) { _viewport = a_viewport; }
    Point toStage(Point a_screenPosition) const;

    void start() { _isStarted = true; }
    void stop() { _isStarted = false; }
    bool isStarted() const { return _isStarted; }

    void step(double a_realSeconds);
    /// Appends the stage to the list, in the screen's pixels.
    void draw(DrawList& a_list) const;

private:
    Stage _stage;
    Rect _viewport;
    bool _isStarted = false;
};

} // namespace plinkett
