#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plinkett {

struct MapProperty
{
    std::string name;
    std::string value;
};

struct TileLayer
{
    struct TilesetInfo
    {
        std::string name;
        int firstGid = 0;
    };

    std::vector<std::string> gids; ///< The CSV text split at every comma, line breaks and all.
    std::size_t tIndex = 0;
    TilesetInfo tilesetInfo;
};

struct MapObject
{
    unsigned id = 0; ///< As the editor shows it; 0 when the map gives none.
    std::string name;
    // Whole pixels.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // From the object's type, "scaleX_rotation_scaleY".
    double scaleX = 1;
    double rotation = 0;
    double scaleY = 1;
    std::optional<std::string> points;
    std::map<std::string, std::string> properties;

    /// As a map maker finds it in the editor, such as: object 2 "rect".
    std::string label() const { return "object " + (id != 0 ? std::to_string(id) + " " : "") + "\"" + name + "\""; }
};

/// What a TMX map holds, all in document order.
struct TilemapDef
{
    unsigned mapWidth = 0; ///< In tiles.
    unsigned mapHeight = 0;
    unsigned tileWidth = 0;
    unsigned tileHeight = 0;
    std::vector<TileLayer> tileLayers;
    std::vector<MapObject> elements;
    std::vector<MapProperty> properties;

    double pixelWidth() const { return static_cast<double>(mapWidth) * tileWidth; }
};

} // namespace plinkett
