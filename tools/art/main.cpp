/*
 * Runs one of two jobs: build writes the sheets with their frame lists, the launch image, the
 * fonts and the map editor's pictures, while preview puts chosen drawings on one contact sheet.
 * main passes the arguments to run and turns an exception into a message and exit code 1; run
 * returns 2 for wrong usage. The paths are relative, so the working directory matters.
 */
#include "art/Files.h"
#include "art/sheets/Atlas.h"
#include "art/sheets/ContactSheet.h"
#include "art/sheets/Fonts.h"
#include "art/svg/Rasteriser.h"
#include "art/svg/Studio.h"

#include <array>
#include <iostream>

namespace plinkett::art {
namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE = "Run from the top of the repository:\n"
                              "  plinkett-art build\n"
                              "  plinkett-art preview <sheet.png> <background colour> <SVG file or folder>...\n";

const fs::path PICTURES = "art/pictures";
const fs::path FONTS = "art/fonts";
const fs::path SPRITES = "assets/sprites";
const fs::path MAP_EDITOR_PICTURES = "art/maps";
const fs::path LAUNCH_IMAGE = "src/app/launch.png";

// One atlas to build: a folder under PICTURES, the image's file name under SPRITES, and the
// encoder, which has to match that name's extension.
struct Sheet
{
    const char* folder;
    const char* image;
    std::string (*encode)(const Bitmap&);
};

constexpr std::array<Sheet, 4> SHEETS{{
    {"spriteSheet", "spriteSheet.png", encodePng},
    {"heroSheet", "heroSheet.png", encodePng},
    {"buttonSheet", "buttonsSheet.png", encodePng},
    {"bgSheet", "bgSheet.atf", encodeBc3},
}};

/// The map editor cannot read an atlas. A clip is shown by its first frame.
void drawForMapEditor(const Studio& a_studio)
{
    const fs::path world = PICTURES / "spriteSheet/world";
    for (const Frame& frame :
         a_studio.draw({world / "buildings", world / "ground.svg", PICTURES / "heroSheet/hazards"})) {
        // An underscore marks a frame of a clip: "smoke_0001" is written and "smoke_0002" is
        // skipped, while a plain "barn" is written as it is. A still picture with an underscore in
        // its name would be left out.
        if (frame.name.find('_') == std::string::npos || frame.name.ends_with("_0001")) {
            writeFile(MAP_EDITOR_PICTURES / (frame.name + ".png"), encodePng(frame.bitmap));
        }
    }
}

void build(const Studio& a_studio)
{
    for (const Sheet& sheet : SHEETS) {
        const Atlas atlas(a_studio.draw({PICTURES / sheet.folder}));
        writeFile(SPRITES / sheet.image, sheet.encode(atlas.texture()));
        // The list lies beside its image, spriteSheet.xml next to spriteSheet.png, but refers to
        // the image by its full name.
        writeFile((SPRITES / sheet.image).replace_extension(".xml"), atlas.frameList(sheet.image));
        std::cout << sheet.image << ": " << atlas.entries().size() << " frames in " << atlas.texture().width() << " by "
                  << atlas.texture().height() << '\n';
    }
    writeFile(LAUNCH_IMAGE, encodePng(a_studio.draw({PICTURES / "launch.svg"}).front().bitmap));
    bakeFonts(FONTS, SPRITES);
    drawForMapEditor(a_studio);
}

int run(const std::vector<std::string>& a_arguments)
{
    const bool isBuild = a_arguments.size() == 1 && a_arguments[0] == "build";
    // At least four arguments: the word preview, the sheet, the colour and one picture.
    const bool isPreview = a_arguments.size() > 3 && a_arguments[0] == "preview";
    if (!isBuild && !isPreview) {
        std::cerr << USAGE;
        return 2;
    }
    useOnlyFontsIn(FONTS);
    const Studio studio(PICTURES);
    if (isBuild) {
        build(studio);
    } else {
        const std::vector<Frame> frames = studio.draw({a_arguments.begin() + 3, a_arguments.end()});
        writeFile(a_arguments[1], encodePng(contactSheet(frames, a_arguments[2])));
    }
    return 0;
}

} // namespace
} // namespace plinkett::art

int main(int a_count, char** a_arguments)
{
    try {
        // The first argument is the program's own name and is left out.
        return plinkett::art::run({a_arguments + 1, a_arguments + a_count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
