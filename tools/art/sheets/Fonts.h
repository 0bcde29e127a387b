#pragma once

#include <filesystem>

namespace plinkett::art {

/// Writes the game's six bitmap fonts, each a PNG and its BMFont description in XML.
void bakeFonts(const std::filesystem::path& a_fontsFolder, const std::filesystem::path& a_outputFolder);

} // namespace plinkett::art
