#pragma once

#include "art/image/Bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plinkett::art {

/// Turns SVG sources into frames, with the style sheet and the shared parts that every picture may use.
class Studio
{
public:
    explicit Studio(const std::filesystem::path& a_picturesFolder);

    /// The frames of the given files, and of the SVG files in and below the given folders, in name order.
    std::vector<Frame> draw(const std::vector<std::filesystem::path>& a_sources) const;

private:
    std::string _style;
    std::vector<std::string> _parts;
};

} // namespace plinkett::art
