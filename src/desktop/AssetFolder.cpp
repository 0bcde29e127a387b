#include "desktop/AssetFolder.h"

#include "engine/core/AssetError.h"

#include <fstream>

namespace plinkett {

namespace {

/// The largest asset is under 3 MB. A file far larger is not one of them, and reading it whole could take all memory.
constexpr std::uintmax_t MAX_ASSET_BYTES = 64 << 20;

} // namespace

Bytes AssetFolder::read(std::string_view a_path) const
{
    const std::filesystem::path path = _folder / a_path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw AssetError(error.message());
    }
    if (size > MAX_ASSET_BYTES) {
        throw AssetError("the file is " + std::to_string(size) + " bytes, far larger than any of the game's files");
    }
    Bytes bytes(size);
    if (!std::ifstream(path, std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw AssetError("the file cannot be read");
    }
    return bytes;
}

} // namespace plinkett
