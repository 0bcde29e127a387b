#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/display/DrawList.h"

#include <memory>
#include <string>

namespace plinkett {

class Container;

/// A node of the display tree, held by `shared_ptr`. Its pivot stands at (x, y) in the parent, and it scales
/// and turns around that point.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>
{
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    virtual double x() const { return _position.x; }
    virtual double y() const { return _position.y; }
    virtual void setX(double a_x) { _position.x = a_x; }
    virtual void setY(double a_y) { _position.y = a_y; }
    Point position() const { return {x(), y()}; }
    void setPosition(Point a_position);
    void moveBy(Point a_offset) { setPosition(position() + a_offset); }

    Point pivot() const { return _pivot; }
    void setPivot(Point a_pivot) { _pivot = a_pivot; }
    void centerPivot() { _pivot = localBounds().center(); }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double a_scale) { _scale.x = a_scale; }
    void setScaleY(double a_scale) { _scale.y = a_scale; }
    void setScale(double a_scale) { _scale = {a_scale, a_scale}; }

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double a_rotation) { _rotation = a_rotation; }

    double alpha() const { return _alpha; }
    void setAlpha(double a_alpha) { _alpha = std::clamp(a_alpha, 0.0, 1.0); }

    bool isVisible() const { return _isVisible; }
    void setVisible(bool a_isVisible) { _isVisible = a_isVisible; }

    /// The tree takes no touches itself; this flag is for whoever reads them from the stage.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool a_isTouchable) { _isTouchable = a_isTouchable; }

    const std::string& name() const { return _name; }
    void setName(std::string a_name) { _name = std::move(a_name); }

    /// Before pivot, scale, rotation and position are applied.
    virtual Rect localBounds() const = 0;
    /// In the parent's coordinates.
    Rect bounds() const { return transformation().apply(localBounds()); }
    Rect stageBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These two change the scale, and keep a mirrored object mirrored.
    void setWidth(double a_width);
    void setHeight(double a_height);

    Container* parent() const { return _parent; }
    /// Destroys the object unless someone else holds it.
    void removeFromParent();

    const Lifetime& lifetime() const { return _lifetime; }

    void draw(DrawList& a_list, const RenderState& a_parentState) const;

protected:
    virtual void drawContent(DrawList& a_list, const RenderState& a_state) const = 0;

private:
    friend Container;

    Matrix transformation() const;

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    Container* _parent = nullptr;
    std::string _name;
    Lifetime _lifetime;
};

} // namespace plinkett
