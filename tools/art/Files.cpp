/*
 * Reads and writes whole files in binary mode, so that bytes pass through unchanged, and throws an
 * error naming the path when a file cannot be opened or written.
 */
#include "art/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace plinkett::art {

std::string readFile(const std::filesystem::path& a_path)
{
    std::ifstream file(a_path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + a_path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& a_path, std::string_view a_bytes)
{
    // A bare file name has an empty parent path; made absolute, it gets the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(a_path).parent_path());
    std::ofstream file(a_path, std::ios::binary);
    if (!(file << a_bytes).flush()) {
        throw std::runtime_error("Cannot write " + a_path.string());
    }
}

} // namespace plinkett::art
