/*
 * Breaks a text into lines, aligns them in a box and draws the resulting glyphs. The work happens
 * in `layOut`, which runs on construction and when the text really changes; drawing only replays
 * the stored glyphs. Layout is done in the font's own pixels, so box sizes are divided by the font
 * scale on the way in, and the scale is applied again when drawing.
 */
#include "engine/text/TextField.h"

#include <array>
#include <charconv>
#include <cmath>

namespace plinkett {

namespace {

// The smallest 64-bit number, -9223372036854775808, takes 20 characters with its sign.
constexpr std::size_t LONGEST_NUMBER = 20;

/// Whole pixels, so that unscaled text stays sharp.
template <class Align>
double alignedStart(Align a_align, double a_spareRoom)
{
    // Both alignment enums count 0, 1, 2, which gives none, half or all of the spare room.
    // Centering with 101 to spare starts at 50.
    return std::floor(a_spareRoom * static_cast<int>(a_align) / 2);
}

} // namespace

TextField::TextField(const TextStyle& a_style, std::string_view a_text)
    : _font(BitmapFont::byFace(a_style.font)),
      _box{0, 0, a_style.width, a_style.height},
      _hAlign(a_style.hAlign),
      _vAlign(a_style.vAlign),
      _fontScale(a_style.size > 0 ? a_style.size / _font.size() : 1),
      _text(a_text)
{
    // Room for any number up front, so that `setNumber` need not grow either buffer.
    _text.reserve(LONGEST_NUMBER);
    _glyphs.reserve(LONGEST_NUMBER);
    layOut();
}

void TextField::setText(std::string_view a_text)
{
    if (a_text != _text) {
        _text = a_text;
        layOut();
    }
}

void TextField::setNumber(std::int64_t a_number)
{
    std::array<char, LONGEST_NUMBER> digits{};
    // This cannot run out of room, and it writes no terminator, so the end pointer marks the
    // length.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), a_number);
    setText({digits.data(), written.ptr});
}

void TextField::drawContent(DrawList& a_list, const RenderState& a_state) const
{
    RenderState state = a_state;
    state.matrix = state.matrix * Matrix{.a = _fontScale, .d = _fontScale};
    for (const PlacedGlyph& glyph : _glyphs) {
        a_list.addPicture(*glyph.picture, glyph.position, WHITE, state);
    }
}

// Places glyphs line by line from y = 0, then shifts them all down, because the vertical alignment
// needs the total height, which is known only after the last line.
void TextField::layOut()
{
    _glyphs.clear();
    double widest = 0;
    Point pen;
    for (std::string_view rest = _text; !rest.empty(); pen.y += _font.lineHeight()) {
        const std::string_view line = takeLine(rest);
        const double width = lineWidth(line);
        widest = std::max(widest, width);
        // At scale 2, a box 200 wide has 100 font pixels, so a centered line of 60 starts at 20.
        pen.x = alignedStart(_hAlign, _box.width / _fontScale - width);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Blanks and characters without a glyph are not drawn; a blank still moves the pen by
            // its advance.
            if (const BitmapFont::Glyph* glyph = _font.glyph(line[i]); glyph != nullptr && line[i] != ' ') {
                _glyphs.push_back({&glyph->picture, pen});
            }
            pen.x += advanceAt(line, i);
        }
    }

    _linesArea = {alignedStart(_hAlign, _box.width / _fontScale - widest),
                  alignedStart(_vAlign, _box.height / _fontScale - pen.y), widest, pen.y};
    for (PlacedGlyph& glyph : _glyphs) {
        glyph.position.y += _linesArea.y;
    }
}

// Cuts the next line off the front of `a_rest`. At least one character goes each time, which is
// what ends the loop in `layOut`.
std::string_view TextField::takeLine(std::string_view& a_rest) const
{
    constexpr auto NONE = std::string_view::npos;
    const std::string_view paragraph = a_rest.substr(0, a_rest.find('\n'));

    // A word that is too long by itself sticks out: half a number on each of two lines would mislead.
    std::size_t end = paragraph.size();
    // Drops one word per round. "one two three" is tried whole, then as "one two" (end 7), then as
    // "one" (end 3).
    while (lineWidth(paragraph.substr(0, end)) * _fontScale > _box.width) {
        const std::size_t blank = paragraph.find_last_of(' ', end - 1);
        const std::size_t lastLetter = blank == NONE ? NONE : paragraph.find_last_not_of(' ', blank);
        if (lastLetter == NONE) {
            break;
        }
        end = lastLetter + 1;
    }

    // Blanks at the break are swallowed, so the next line starts with a word. When the paragraph
    // is used up, the extra 1 removes its "\n"; the minimum covers the last paragraph, which has
    // none.
    const std::size_t nextWord = paragraph.find_first_not_of(' ', end);
    a_rest.remove_prefix(std::min(nextWord != NONE ? nextWord : paragraph.size() + 1, a_rest.size()));
    return paragraph.substr(0, end);
}

double TextField::advanceAt(std::string_view a_line, std::size_t a_index) const
{
    const BitmapFont::Glyph* glyph = _font.glyph(a_line[a_index]);
    if (glyph == nullptr) {
        return 0;
    }
    // Kerning applies only to a neighbor on the same line, so the last character gets its plain
    // advance.
    return glyph->advance + (a_index + 1 < a_line.size() ? _font.kerning(a_line[a_index], a_line[a_index + 1]) : 0);
}

double TextField::lineWidth(std::string_view a_line) const
{
    double width = 0;
    for (std::size_t i = 0; i < a_line.size(); ++i) {
        width += advanceAt(a_line, i);
    }
    return width;
}

} // namespace plinkett
