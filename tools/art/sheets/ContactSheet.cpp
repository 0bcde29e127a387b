/*
 * Lays the frames out in rows, draws their boxes and names as one SVG, then pastes the frames' own
 * pixels on top. The layout loop fills places and labels together, and the sheet's height is known
 * only when it ends, so the SVG is put together afterwards. places runs parallel to a_frames.
 */
#include "art/sheets/ContactSheet.h"

#include "art/svg/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plinkett::art {
namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 13;
constexpr int LETTER_WIDTH = 7;

void drawOnto(Bitmap& a_sheet, const Bitmap& a_picture, Box a_place)
{
    a_picture.forEach([&](int a_x, int a_y) {
        // Clips a frame that is wider than the sheet. The sheet's own alpha is left as it was.
        if (a_sheet.contains(a_place.x + a_x, a_place.y + a_y)) {
            const Pixel top = a_picture.at(a_x, a_y);
            Pixel& below = a_sheet.at(a_place.x + a_x, a_place.y + a_y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                below.*channel = static_cast<std::uint8_t>(std::lerp(below.*channel, top.*channel, top.a / 255.0));
            }
        }
    });
}

} // namespace

Bitmap contactSheet(const std::vector<Frame>& a_frames, const std::string& a_background)
{
    std::vector<Box> places;
    std::ostringstream labels;
    int x = GAP;
    int y = GAP;
    int bottom = GAP;
    for (const auto& [name, bitmap] : a_frames) {
        // The wider of picture and name sets the column: a 40 pixel frame with a 10 letter name
        // takes 70.
        const int width = std::max(bitmap.width(), static_cast<int>(name.size()) * LETTER_WIDTH);
        if (x + width > SHEET_WIDTH) {
            x = GAP;
            y = bottom;
        }
        places.push_back({x, y, bitmap.width(), bitmap.height()});
        // Half a pixel out, the one pixel stroke fills the pixels just around the picture and
        // covers none of it.
        labels << "<path d='M" << x - 0.5 << ' ' << y - 0.5 << 'h' << bitmap.width() + 1 << 'v' << bitmap.height() + 1
               << 'H' << x - 0.5 << "z' fill='none' stroke='#888' stroke-opacity='.3'/><text x='" << x << "' y='"
               << y + bitmap.height() + LABEL_HEIGHT << "'>" << name << "</text>";
        x += width + GAP;
        // Kept as a maximum, so the next row starts below the tallest frame so far.
        bottom = std::max(bottom, y + bitmap.height() + LABEL_HEIGHT + GAP);
    }

    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << SHEET_WIDTH << "' height='" << bottom
        << "' font-family='Titan One' font-size='10' fill='#888'><rect width='100%' height='100%' fill='"
        << a_background << "'/>" << labels.str() << "</svg>";
    Bitmap sheet = toBitmap(rasterise(svg.str(), SHEET_WIDTH, bottom));
    for (std::size_t index = 0; index < a_frames.size(); ++index) {
        drawOnto(sheet, a_frames[index].bitmap, places[index]);
    }
    return sheet;
}

} // namespace plinkett::art
