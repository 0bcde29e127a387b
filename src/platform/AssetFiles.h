#pragma once

#include "engine/core/Bytes.h"

#include <string_view>

namespace plinkett {

class AssetFiles
{
public:
    virtual ~AssetFiles() = default;

    /// The path is relative to the assets folder. Throws `AssetError` with the cause; the caller adds the name.
    virtual Bytes read(std::string_view a_path) const = 0;
};

} // namespace plinkett
