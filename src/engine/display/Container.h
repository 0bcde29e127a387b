#pragma once

#include "engine/display/DisplayObject.h"

#include <optional>
#include <vector>

namespace plinkett {

/// Owns its children and draws them in order, the last on top.
class Container : public DisplayObject
{
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Container() = default;
    explicit Container(std::string a_name) { setName(std::move(a_name)); }
    ~Container() override;

    /// Puts the child on top, taking it from wherever it was, and hands it back.
    template <class Child>
    std::shared_ptr<Child> addChild(std::shared_ptr<Child> a_child)
    {
        addChildAt(a_child, _children.size());
        return a_child;
    }

    /// Makes a new child on top.
    template <class Child, class... Arguments>
    std::shared_ptr<Child> add(Arguments&&... a_arguments)
    {
        return addChild(std::make_shared<Child>(std::forward<Arguments>(a_arguments)...));
    }

    void addChildAt(std::shared_ptr<DisplayObject> a_child, std::size_t a_index);
    void removeChild(DisplayObject& a_child);
    /// Makes room for more children, so that adding them later allocates nothing.
    void reserveChildren(std::size_t a_more) { _children.reserve(_children.capacity() + a_more); }
    const Children& children() const { return _children; }

    /// In the container's own coordinates.
    void setClipRect(const Rect& a_clip) { _clip = a_clip; }

    /// Hidden children count; what the clip cuts off does not.
    Rect localBounds() const override;

protected:
    void drawContent(DrawList& a_list, const RenderState& a_state) const override;

private:
    Children _children;
    std::optional<Rect> _clip;
};

} // namespace plinkett
