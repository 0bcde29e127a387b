#include "desktop/AssetFolder.h"

#include "engine/core/AssetError.h"

#include <fstream>

namespace plinkett {

Bytes AssetFolder::read(std::string_view a_path) const
{
    const std::filesystem::path path = _folder / a_path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw AssetError(error.message());
    }
    Bytes bytes(size);
    if (!std::ifstream(path, std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw AssetError("the file cannot be read");
    }
    return bytes;
}

} // namespace plinkett
