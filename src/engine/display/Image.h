/*
 * Draws a borrowed picture at the object's own origin, multiplying nothing itself but handing tint
 * and inherited state to the draw list.
 */
#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/texture/SubTexture.h"

namespace plinkett {

/// Shows one picture, which must outlive it.
class Image : public DisplayObject
{
public:
    explicit Image(const SubTexture& a_picture) : _picture(&a_picture) {}

    const SubTexture& picture() const { return *_picture; }
    void setPicture(const SubTexture& a_picture) { _picture = &a_picture; }

    void setTint(Color a_tint) { _tint = a_tint; }

    // Uses the picture's full size, whereas the draw list places only its region, shifted by its
    // offset, so the bounds can be larger than what is painted.
    Rect localBounds() const override { return {0, 0, _picture->size.x, _picture->size.y}; }

protected:
    void drawContent(DrawList& a_list, const RenderState& a_state) const override
    {
        a_list.addPicture(*_picture, {}, _tint, a_state);
    }

private:
    const SubTexture* _picture;
    Color _tint = WHITE;
};

} // namespace plinkett
