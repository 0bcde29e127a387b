#pragma once

#include "art/image/Grid.h"

#include <filesystem>
#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace plinkett::art {

/// A font file at one size. Lengths are pixels at that size.
class Typeface
{
public:
    struct Glyph
    {
        Grid<float> cover;
        int left = 0; ///< Of the cover, from the pen.
        int top = 0;  ///< Of the cover, from the baseline; negative is up.
        double advance = 0;
    };

    Typeface(const std::filesystem::path& a_file, int a_size);

    Glyph glyph(char a_character) const;
    double kerning(char a_first, char a_second) const;

private:
    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
    /// FreeType cannot read the table in which these fonts keep their kerning.
    std::shared_ptr<hb_font_t> _shaper;
};

} // namespace plinkett::art
