/*
 * Keeps the list of children and their parent pointers in step, and passes bounds and drawing down
 * to them.
 */
#include "engine/display/Container.h"

#include <algorithm>

namespace plinkett {

Container::~Container()
{
    // A child held elsewhere outlives the container and must not keep a pointer to it.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::addChildAt(std::shared_ptr<DisplayObject> a_child, std::size_t a_index)
{
    // Leaving the old parent comes first, so the index counts the list without the child: moving A
    // to 2 in A, B, C gives B, C, A. The by-value pointer keeps the child alive in between.
    a_child->removeFromParent();
    a_child->_parent = this;
    const auto index = static_cast<Children::difference_type>(std::min(a_index, _children.size()));
    _children.insert(_children.begin() + index, std::move(a_child));
}

void Container::removeChild(DisplayObject& a_child)
{
    const auto place = std::ranges::find(_children, &a_child, &std::shared_ptr<DisplayObject>::get);
    if (place != _children.end()) {
        // Held until the list is whole again, as its destructor may run here.
        const std::shared_ptr<DisplayObject> child = std::move(*place);
        _children.erase(place);
        child->_parent = nullptr;
    }
}

Rect Container::localBounds() const
{
    if (_children.empty()) {
        return {};
    }
    // Starts from the first child, since a default rectangle would pull the origin into the union.
    Rect all = _children.front()->bounds();
    for (const auto& child : std::span(_children).subspan(1)) {
        all = all.united(child->bounds());
    }
    return _clip ? all.intersected(*_clip) : all;
}

void Container::drawContent(DrawList& a_list, const RenderState& a_state) const
{
    RenderState state = a_state;
    if (_clip) {
        // The clip stays an upright rectangle, so a turned container clips to the box around its
        // turned clip. Intersecting means a nested clip can only narrow the outer one.
        state.clip = state.clip.intersected(state.matrix.apply(*_clip));
    }
    for (const auto& child : _children) {
        child->draw(a_list, state);
    }
}

} // namespace plinkett
