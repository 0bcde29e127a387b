#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/BitmapFont.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace plinkett {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle
{
    double width = 0;
    double height = 0;
    std::string_view font; ///< The face name.
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double size = 0; ///< 0 for the font's own.
};

/// Text aligned in a box, which is also its bounds. Lines break at "\n" and, at the box's width, between words.
class TextField : public DisplayObject
{
public:
    explicit TextField(const TextStyle& a_style, std::string_view a_text = {});

    const std::string& text() const { return _text; }
    const BitmapFont& font() const { return _font; }
    void setText(std::string_view a_text);
    /// Allocates nothing, so a counter may call it every frame.
    void setNumber(std::int64_t a_number);

    /// The part of the box that the lines take up.
    Rect textBounds() const { return Matrix{.a = _fontScale, .d = _fontScale}.apply(_linesArea); }
    Rect localBounds() const override { return _box; }

protected:
    void drawContent(DrawList& a_list, const RenderState& a_state) const override;

private:
    struct PlacedGlyph
    {
        const SubTexture* picture;
        Point position;
    };

    void layOut();
    std::string_view takeLine(std::string_view& a_rest) const;
    double advanceAt(std::string_view a_line, std::size_t a_index) const;
    double lineWidth(std::string_view a_line) const;

    const BitmapFont& _font;
    Rect _box;
    HAlign _hAlign;
    VAlign _vAlign;
    double _fontScale;
    std::string _text;
    // Both in the font's own pixels.
    std::vector<PlacedGlyph> _glyphs;
    Rect _linesArea;
};

} // namespace plinkett
