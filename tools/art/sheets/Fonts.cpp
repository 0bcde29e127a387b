/*
 * Bakes the styles in FONTS into textures and matching XML descriptions. For each style, bakeFonts
 * loads the typeface at the oversampled size, paints one cell per character from blank to tilde
 * and packs the cells into an Atlas. paint and describeCharacters both take their origin from Pen,
 * which lets a box found in a cell be turned back into an offset from the pen. Glyph measures stay
 * in oversampled pixels until toStagePixels or describeKernings divides them.
 */
#include "art/sheets/Fonts.h"

#include "art/Files.h"
#include "art/image/Canvas.h"
#include "art/sheets/Atlas.h"
#include "art/sheets/Typeface.h"
#include "art/svg/Xml.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plinkett::art {
namespace {

constexpr char FIRST_CHARACTER = ' ';
constexpr char LAST_CHARACTER = '~';
/// As a share of the size. Narrow, because the game's texts put two blanks between words.
constexpr double SPACE_WIDTH = 0.2;

struct Colouring
{
    Paint top;
    Paint bottom;
};

constexpr Colouring CREAM{WHITE, Paint::opaque(0xf6eedb)};
constexpr Colouring YELLOW{Paint::opaque(0xffdc55), Paint::opaque(0xffb91c)};

struct FontStyle
{
    const char* face;
    const char* description;
    // Names the PNG on disk and is also written into the description's page, so the two agree.
    const char* image;
    const char* typeface;
    int size;
    int lineHeight;
    // From the top of a line down to the baseline. The yoffset of each letter is reckoned from it.
    int base;
    Colouring colouring;
    double outline;
    double drop;
    /// Extra room per letter, or each outline would eat into the letter before it.
    double tracking;
};

constexpr const char* TITAN = "TitanOne.ttf";
constexpr const char* SPICY = "SpicyRice.ttf";

constexpr std::array<FontStyle, 6> FONTS{{
    // The countdown grows and fades this face over pale paper, so its edge is the boldest.
    {"Titan One White 45", "fontTitanWhite45.fnt", "fontTitanWhite45_0.png", TITAN, 45, 50, 40, CREAM, 5, 2.5, 3.5},
    {"Titan One Yellow 35", "fontTitanYellow35.fnt", "fontTitanYellow35_0.png", TITAN, 35, 40, 32, YELLOW, 2.5, 1.5,
     1.5},
    {"Titan One Yellow 60", "fontTitanYellow60.fnt", "fontTitanYellow60.png", TITAN, 60, 66, 53, YELLOW, 3.5, 2.5, 1.5},
    {"shopFont", "shopFont.fnt", "shopFont.png", SPICY, 40, 44, 36, CREAM, 3.5, 1, 3},
    {"shopFontPrice", "shopFontPrice.fnt", "shopFontPrice.png", TITAN, 32, 38, 30, CREAM, 2.5, 1.5, 1},
    {"fontYellow", "fontYellow.fnt", "fontYellow.png", SPICY, 40, 48, 38, YELLOW, 3, 1.5, 2},
}};

// Only a_samples is divided; a_extra is already in stage pixels. The sum is rounded once, so two
// small fractions are not lost separately.
int toStagePixels(double a_samples, double a_extra = 0)
{
    return static_cast<int>(std::lround(a_samples / OVERSAMPLING + a_extra));
}

/// Every glyph is drawn in a cell twice the font's size, with the pen at this place.
struct Pen
{
    int x;
    int y;

    // Integer arithmetic: size 45 puts the pen at 22, 60 in a cell of 90 by 90. That leaves room
    // on the left and below for the outline and for descenders.
    explicit Pen(const FontStyle& a_style) : x(a_style.size / 2), y(a_style.size * 4 / 3) {}
};

Bitmap paint(const Typeface::Glyph& a_glyph, const FontStyle& a_style)
{
    const Pen pen(a_style);
    const int size = a_style.size * OVERSAMPLING;
    Canvas cell(2 * size, 2 * size);
    a_glyph.cover.forEach([&](int a_x, int a_y) {
        const int y = a_glyph.top + a_y;
        // y is counted from the baseline, negative upwards. The top colour holds down to two
        // thirds of the size above the baseline, then blends to the bottom colour at the baseline:
        // for size 60, a point 20 stage pixels up gives 1 - 0.5 = 0.5. Descenders are clamped to
        // the bottom colour.
        const float depth = std::clamp(1 + 1.5F * y / size, 0.F, 1.F);
        cell.at(pen.x * OVERSAMPLING + a_glyph.left + a_x, pen.y * OVERSAMPLING + y) =
            a_style.colouring.top.towards(a_style.colouring.bottom, depth) * a_glyph.cover.at(a_x, a_y);
    });
    outline(cell, a_style.outline, INK, a_style.drop);
    return toBitmap(cell);
}

void describeCharacters(pugi::xml_node a_list, const Atlas& a_atlas, const Typeface& a_face, const FontStyle& a_style)
{
    const Pen pen(a_style);
    for (const Atlas::Entry& entry : a_atlas.entries()) {
        const char character = entry.name.front();
        const bool isBlank = character == ' ';
        // The blank ignores the typeface's own advance and gets no tracking: at size 45 it is 0.2
        // * 45 = 9.
        const int advance = isBlank ? toStagePixels(0, SPACE_WIDTH * a_style.size)
                                    : toStagePixels(a_face.glyph(character).advance, a_style.tracking);
        // visible is in cell coordinates, so taking off the pen gives the offset from the pen, and
        // adding base moves the origin to the top of the line. With size 45 and base 40, a letter
        // whose box starts in row 28 gets 28 - 60 + 40 = 8. Half the tracking goes before the
        // letter, the rest stays behind it. The blank has an entry but nothing to draw, hence its
        // zeros.
        setNumbers(a_list.append_child("char"),
                   {{"id", character},
                    {"x", entry.place.x},
                    {"y", entry.place.y},
                    {"width", isBlank ? 0 : entry.place.width},
                    {"height", isBlank ? 0 : entry.place.height},
                    {"xoffset", isBlank ? 0 : entry.visible.x - pen.x + toStagePixels(0, a_style.tracking / 2)},
                    {"yoffset", isBlank ? 0 : entry.visible.y - pen.y + a_style.base},
                    {"xadvance", advance},
                    {"page", 0}});
    }
    setNumbers(a_list, {{"count", static_cast<int>(a_atlas.entries().size())}});
}

void describeKernings(pugi::xml_node a_list, const Typeface& a_face)
{
    int count = 0;
    // Starts after the blank, so pairs with a blank get no kerning. The counter is a char: it can
    // step past '~', but a limit of 127 would never end where char is signed.
    for (char first = FIRST_CHARACTER + 1; first <= LAST_CHARACTER; ++first) {
        for (char second = FIRST_CHARACTER + 1; second <= LAST_CHARACTER; ++second) {
            // Rounded towards none, as the outlines already bring the letters close.
            if (const int amount = static_cast<int>(a_face.kerning(first, second) / OVERSAMPLING); amount != 0) {
                setNumbers(a_list.append_child("kerning"), {{"first", first}, {"second", second}, {"amount", amount}});
                ++count;
            }
        }
    }
    setNumbers(a_list, {{"count", count}});
}

std::string describe(const Atlas& a_atlas, const Typeface& a_face, const FontStyle& a_style)
{
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    const pugi::xml_node info = font.append_child("info");
    setAttribute(info, "face", a_style.face);
    setNumbers(info, {{"size", a_style.size}, {"smooth", 1}});
    setNumbers(font.append_child("common"), {{"lineHeight", a_style.lineHeight},
                                             {"base", a_style.base},
                                             {"scaleW", a_atlas.texture().width()},
                                             {"scaleH", a_atlas.texture().height()},
                                             {"pages", 1}});
    // One texture holds the whole font, so the single page is 0, as in each char.
    const pugi::xml_node page = font.append_child("pages").append_child("page");
    setNumbers(page, {{"id", 0}});
    setAttribute(page, "file", a_style.image);
    describeCharacters(font.append_child("chars"), a_atlas, a_face, a_style);
    describeKernings(font.append_child("kernings"), a_face);
    return toText(document);
}

} // namespace

void bakeFonts(const std::filesystem::path& a_fontsFolder, const std::filesystem::path& a_outputFolder)
{
    for (const FontStyle& style : FONTS) {
        // Loaded at the oversampled size because paint copies the cover into the cell sample by
        // sample.
        const Typeface face(a_fontsFolder / style.typeface, style.size * OVERSAMPLING);
        std::vector<Frame> glyphs;
        for (char character = FIRST_CHARACTER; character <= LAST_CHARACTER; ++character) {
            // The one-letter name is how describeCharacters later learns which character an entry
            // stands for.
            glyphs.push_back({{character}, paint(face.glyph(character), style)});
        }
        const Atlas atlas(glyphs);
        writeFile(a_outputFolder / style.image, encodePng(atlas.texture()));
        // Must use the same atlas as the PNG, since the places written here point into that
        // texture.
        writeFile(a_outputFolder / style.description, describe(atlas, face, style));
    }
}

} // namespace plinkett::art
