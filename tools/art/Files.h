#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plinkett::art {

std::string readFile(const std::filesystem::path& a_path);

/// Makes the folder too, if it is missing.
void writeFile(const std::filesystem::path& a_path, std::string_view a_bytes);

} // namespace plinkett::art
