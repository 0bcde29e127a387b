/*
 * Reads glyph shapes with FreeType and pair kerning with HarfBuzz, both from one face opened by
 * the constructor. The two libraries count in 64ths of a pixel, which glyph and kerning turn into
 * pixels.
 */
#include "art/sheets/Typeface.h"

#include <freetype/freetype.h>
#include <hb-ft.h>

#include <array>
#include <stdexcept>

namespace plinkett::art {
namespace {

constexpr double UNITS_PER_PIXEL = 64;

} // namespace

Typeface::Typeface(const std::filesystem::path& a_file, int a_size)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, a_file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("Cannot load " + a_file.string());
    }
    // Destroyed before _library, which is declared earlier, as a face must not outlive its
    // library.
    _face.reset(face, FT_Done_Face);
    FT_Set_Pixel_Sizes(face, 0, a_size);
    // Made after the size is set, because HarfBuzz takes its scale from the face at this moment.
    _shaper.reset(hb_ft_font_create_referenced(face), hb_font_destroy);
}

Typeface::Glyph Typeface::glyph(char a_character) const
{
    const FT_UInt index = FT_Get_Char_Index(_face.get(), a_character);
    // Index 0 is the font's missing glyph, which would otherwise be drawn as a letter.
    if (index == 0 || FT_Load_Glyph(_face.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        throw std::runtime_error(std::string(_face->family_name) + " has no '" + a_character + "'");
    }
    // The next load overwrites this slot, so the cover is copied out. Rows are pitch bytes apart,
    // which may exceed the width.
    const FT_GlyphSlotRec& slot = *_face->glyph;
    Grid<float> cover(static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows));
    cover.forEach(
        [&](int a_x, int a_y) { cover.at(a_x, a_y) = slot.bitmap.buffer[a_y * slot.bitmap.pitch + a_x] / 255.F; });
    return {std::move(cover), slot.bitmap_left, -slot.bitmap_top, slot.advance.x / UNITS_PER_PIXEL};
}

double Typeface::kerning(char a_first, char a_second) const
{
    const std::array pair{a_first, a_second};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), buffer.get(), nullptr, 0);
    if (hb_buffer_get_length(buffer.get()) != pair.size()) {
        return 0; // A ligature.
    }
    const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // The first letter's advance beside the second, less its advance alone: (1216 - 1280) / 64 =
    // -1 pixel.
    return (kerned - hb_font_get_glyph_h_advance(_shaper.get(), first)) / UNITS_PER_PIXEL;
}

} // namespace plinkett::art
