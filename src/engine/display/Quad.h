/*
 * Draws a solid rectangle whose corner is the local origin; the same area serves as bounds and as
 * fill, so the two cannot drift apart.
 */
#pragma once

#include "engine/display/DisplayObject.h"

namespace plinkett {

/// A rectangle of one colour.
class Quad : public DisplayObject
{
public:
    Quad(double a_width, double a_height, Color a_color) : _area{0, 0, a_width, a_height}, _color(a_color) {}

    Rect localBounds() const override { return _area; }

protected:
    void drawContent(DrawList& a_list, const RenderState& a_state) const override
    {
        a_list.addFill(_area, _color, a_state);
    }

private:
    Rect _area;
    Color _color;
};

} // namespace plinkett
