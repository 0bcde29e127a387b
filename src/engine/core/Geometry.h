/*
 * Supplies the plane geometry for layout, clipping and drawing: points, upright rectangles and
 * affine maps, all plain values computed in doubles. Rectangles keep a corner and a size, but the
 * operations that combine or map them work on edges and come back through one factory. A pair of
 * edges that crosses yields a negative size, and the emptiness test relies on that to report
 * rectangles that do not meet. Maps compose by multiplication with the inner one on the right.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plinkett {

constexpr double radians(double a_degrees)
{
    return a_degrees * std::numbers::pi / 180;
}

struct Point
{
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point a_other) const { return {x + a_other.x, y + a_other.y}; }
    constexpr Point operator-(Point a_other) const { return {x - a_other.x, y - a_other.y}; }
    constexpr Point operator*(double a_factor) const { return {x * a_factor, y * a_factor}; }
};

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    // Edges in the wrong order are not swapped: left 10 and right 4 give a width of -6, which
    // isEmpty() reports as empty.
    static constexpr Rect fromEdges(double a_left, double a_top, double a_right, double a_bottom)
    {
        return {a_left, a_top, a_right - a_left, a_bottom - a_top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point a_point) const
    {
        // The left and top edges belong to the rectangle, the right and bottom ones do not, so a
        // point on an edge shared by two neighbours lies in just one of them.
        return a_point.x >= x && a_point.x < right() && a_point.y >= y && a_point.y < bottom();
    }

    constexpr Rect movedBy(Point a_offset) const { return {x + a_offset.x, y + a_offset.y, width, height}; }

    constexpr Rect united(const Rect& a_other) const
    {
        return fromEdges(std::min(x, a_other.x), std::min(y, a_other.y), std::max(right(), a_other.right()),
                         std::max(bottom(), a_other.bottom()));
    }

    /// Empty when the two do not overlap.
    constexpr Rect intersected(const Rect& a_other) const
    {
        return fromEdges(std::max(x, a_other.x), std::max(y, a_other.y), std::min(right(), a_other.right()),
                         std::min(bottom(), a_other.bottom()));
    }
};

/// Whether two boxes, each given by its centre and half its size, overlap by more than an edge.
inline bool overlaps(Point a_center, Point a_halfSize, Point a_otherCenter, Point a_otherHalfSize)
{
    // Strict comparison, so boxes that only touch do not overlap: half widths of 5 and 5 with
    // centres 10 apart give 10 < 10, which is false.
    return std::abs(a_center.x - a_otherCenter.x) < a_halfSize.x + a_otherHalfSize.x &&
           std::abs(a_center.y - a_otherCenter.y) < a_halfSize.y + a_otherHalfSize.y;
}

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point a_point) const
    {
        return {a * a_point.x + c * a_point.y + tx, b * a_point.x + d * a_point.y + ty};
    }

    /// The smallest upright rectangle around the mapped one.
    constexpr Rect apply(const Rect& a_rect) const
    {
        // The mapped corner plus the two mapped sides describe the whole parallelogram. A side
        // pointing left or up moves the minimum edge, otherwise the maximum one. With a = -1, a
        // rectangle from x = 0 of width 10 has across.x = -10 and so spans -10 to 0.
        const Point corner = apply(Point{a_rect.x, a_rect.y});
        const Point across{a * a_rect.width, b * a_rect.width};
        const Point down{c * a_rect.height, d * a_rect.height};
        return Rect::fromEdges(corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
                               corner.y + std::min(0.0, across.y) + std::min(0.0, down.y),
                               corner.x + std::max(0.0, across.x) + std::max(0.0, down.x),
                               corner.y + std::max(0.0, across.y) + std::max(0.0, down.y));
    }

    /// The map that applies `a_inner` first.
    constexpr Matrix operator*(const Matrix& a_inner) const
    {
        // The inner translation is a point in this map's input space, so it goes through the whole
        // map, this one's own translation included.
        const Point origin = apply(Point{a_inner.tx, a_inner.ty});
        return {a * a_inner.a + c * a_inner.b,
                b * a_inner.a + d * a_inner.b,
                a * a_inner.c + c * a_inner.d,
                b * a_inner.c + d * a_inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace plinkett
