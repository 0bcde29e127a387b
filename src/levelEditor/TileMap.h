#pragma once

#include "engine/display/Container.h"
#include "levelEditor/TMXparser.h"

namespace plinkett {

/// A map as a display object. It draws nothing: a level is seen through the objects that are built from it.
class TileMap : public Container
{
public:
    /// Throws as `TMXparser::parseMap` does.
    explicit TileMap(const XmlDocument& a_tmxFile) : _mapDef(TMXparser::parseMap(a_tmxFile)) {}

    const TilemapDef& mapDef() const { return _mapDef; }

private:
    TilemapDef _mapDef;
};

} // namespace plinkett
