/*
 * Turns position, pivot, scale and rotation into one matrix, on which drawing and bounds both
 * rest. The matrix is worked out anew at each use, so the setters have nothing to invalidate.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Container.h"

#include <cmath>

namespace plinkett {

void DisplayObject::setPosition(Point a_position)
{
    // Goes through the virtual setters, so that an override sees this change too.
    setX(a_position.x);
    setY(a_position.y);
}

Rect DisplayObject::stageBounds() const
{
    Matrix matrix = transformation();
    for (const DisplayObject* outer = _parent; outer != nullptr; outer = outer->_parent) {
        // Walks outwards, so each ancestor's map goes on the left and is applied after those
        // inside it.
        matrix = outer->transformation() * matrix;
    }
    return matrix.apply(localBounds());
}

void DisplayObject::setWidth(double a_width)
{
    // The natural width is taken before rotation and scale; without one there is nothing to divide
    // by and the scale stays. Natural 50, scale -1 and a request for 100 give -2.
    if (const double natural = localBounds().width; natural > 0) {
        _scale.x = std::copysign(a_width / natural, _scale.x);
    }
}

void DisplayObject::setHeight(double a_height)
{
    if (const double natural = localBounds().height; natural > 0) {
        _scale.y = std::copysign(a_height / natural, _scale.y);
    }
}

void DisplayObject::removeFromParent()
{
    if (_parent != nullptr) {
        // This may destroy the object, so nothing may touch it afterwards.
        _parent->removeChild(*this);
    }
}

void DisplayObject::draw(DrawList& a_list, const RenderState& a_parentState) const
{
    if (_isVisible && _alpha > 0) {
        drawContent(a_list,
                    {a_parentState.matrix * transformation(), a_parentState.alpha * _alpha, a_parentState.clip});
    }
}

Matrix DisplayObject::transformation() const
{
    Matrix matrix{.a = _scale.x, .d = _scale.y};
    if (_rotation != 0) {
        const double cosine = std::cos(_rotation);
        const double sine = std::sin(_rotation);
        matrix = Matrix{cosine, sine, -sine, cosine} * matrix;
    }
    // Shifts the map so that the scaled and turned pivot lands on the position: pivot x 5 at scale
    // 2 maps to 10, so position 100 needs tx = 90.
    const Point pivot = matrix.apply(_pivot);
    matrix.tx = _position.x - pivot.x;
    matrix.ty = _position.y - pivot.y;
    return matrix;
}

} // namespace plinkett
