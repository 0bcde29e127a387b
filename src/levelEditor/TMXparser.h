#pragma once

#include "engine/core/Xml.h"
#include "levelEditor/TilemapDef.h"

namespace plinkett {

/// Reads maps of the Tiled editor.
class TMXparser
{
public:
    /// Throws `AssetError` for a map that it would otherwise read wrongly.
    static TilemapDef parseMap(const XmlDocument& a_document);
};

} // namespace plinkett
