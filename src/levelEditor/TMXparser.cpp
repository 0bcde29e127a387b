/*
 * Turns a Tiled map document into a `TilemapDef`, and refuses with an `AssetError` several
 * features that the result has no place for. `parseMap` checks the map as a whole, then reads its
 * sizes, tile layers, objects and properties. The helpers take nodes and return or fill plain
 * values, so nothing is shared between calls, and the first error ends the parse without a partial
 * result.
 */
#include "levelEditor/TMXparser.h"

#include "engine/core/AssetError.h"

#include <array>
#include <cmath>

namespace plinkett {

namespace {

/// Tiled keeps a tile object's flips in the top bits of its gid.
constexpr unsigned long long FIRST_FLIPPED_GID = 0x10000000;

// Keeps empty pieces: "1,,2" gives "1", "" and "2", and an empty text gives one empty piece, so
// the result has at least one element.
std::vector<std::string> split(std::string_view a_text, char a_separator)
{
    std::vector<std::string> pieces(1);
    for (const char character : a_text) {
        if (character == a_separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

// The check comes before the cast, because a negative double has no defined value as an unsigned.
// A fraction is cut off: 2.7 becomes 2, while 0.5 is refused.
unsigned sizeAttribute(pugi::xml_node a_map, const char* a_name)
{
    const double size = numberAttribute(a_map, a_name, 0);
    if (size < 1) {
        throw AssetError(std::string("the map's ") + a_name + " must be above 0");
    }
    return static_cast<unsigned>(size);
}

std::vector<MapProperty> readProperties(pugi::xml_node a_owner)
{
    std::vector<MapProperty> properties;
    for (const pugi::xml_node property : a_owner.child("properties").children("property")) {
        // Tiled writes a value of several lines as the element's text.
        properties.push_back(
            {property.attribute("name").value(), property.attribute("value").as_string(property.child_value())});
    }
    return properties;
}

std::vector<TileLayer> readLayers(pugi::xml_node a_map)
{
    // Copied into vectors because the pairing below needs their sizes and access by index.
    const std::vector<pugi::xml_node> tilesets(a_map.children("tileset").begin(), a_map.children("tileset").end());
    const std::vector<pugi::xml_node> elements(a_map.children("layer").begin(), a_map.children("layer").end());

    std::vector<TileLayer> layers;
    for (const pugi::xml_node element : elements) {
        const pugi::xml_node data = element.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv") {
            throw AssetError("Väärä map format!");
        }
        // Layers and tilesets are paired in opposite orders. With three of each, the first layer
        // gets tileset 2 and the last gets tileset 0. `layers.size()` is the number of layers read
        // so far, so exactly one must be pushed per turn.
        const std::size_t index = elements.size() - 1 - layers.size();
        if (index >= tilesets.size()) {
            throw AssetError("the map has fewer tilesets than layers");
        }
        const pugi::xml_node tileset = tilesets[index];
        layers.push_back(
            {split(data.child_value(), ','),
             index,
             {tileset.attribute("name").value(), static_cast<int>(numberAttribute(tileset, "firstgid", 0))}});
    }
    return layers;
}

void readType(pugi::xml_node a_element, MapObject& a_object)
{
    // Tiled 1.9 writes the type as "class".
    const std::string type = a_element.attribute("type").as_string(a_element.attribute("class").value());
    if (type.empty()) {
        return;
    }
    // The order of these pointers is the order of the parts in the type. "-1_90_1" gives scaleX
    // -1, rotation 90 and scaleY 1; "-1" alone sets scaleX and leaves the other two at their
    // defaults of 0 and 1.
    const std::array fields{&a_object.scaleX, &a_object.rotation, &a_object.scaleY};
    const std::vector<std::string> parts = split(type, '_');
    if (parts.size() > fields.size()) {
        throw AssetError("the type \"" + type + "\" of \"" + a_object.name + "\" has more than three parts");
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        *fields[i] = parseNumber(parts[i], "the type of \"" + a_object.name + "\"");
    }
}

MapObject readObject(pugi::xml_node a_element)
{
    if (a_element.attribute("template")) {
        throw AssetError("object templates are not supported");
    }
    // The game mirrors an object by its type alone, and turns none.
    const std::string name = a_element.attribute("name").value();
    if (numberAttribute(a_element, "rotation", 0) != 0) {
        throw AssetError("\"" + name + "\" is turned in the editor, and cannot be turned in the game");
    }
    // An object without a gid reads as 0 and passes.
    if (a_element.attribute("gid").as_ullong() >= FIRST_FLIPPED_GID) {
        throw AssetError("\"" + name + "\" is flipped in the editor; mirror it by its type instead");
    }
    // Rounds to the nearest whole number, with halves going up: 10.5 becomes 11 and -10.5 becomes
    // -10.
    const auto rounded = [a_element](const char* a_name) {
        return std::floor(numberAttribute(a_element, a_name, 0) + 0.5);
    };
    MapObject object{
        a_element.attribute("id").as_uint(), name, rounded("x"), rounded("y"), rounded("width"), rounded("height")};
    readType(a_element, object);
    if (const pugi::xml_node polygon = a_element.child("polygon")) {
        object.points = polygon.attribute("points").value();
    }
    // Of two properties with the same name the later one wins, unlike in the map's own list, which
    // keeps both.
    for (MapProperty& property : readProperties(a_element)) {
        object.properties[property.name] = std::move(property.value);
    }
    return object;
}

} // namespace

TilemapDef TMXparser::parseMap(const XmlDocument& a_document)
{
    const pugi::xml_node map = requiredChild(a_document, "map");
    if (std::string_view(map.attribute("orientation").as_string("orthogonal")) != "orthogonal") {
        throw AssetError("only orthogonal maps are supported");
    }
    // Tiled stores the cells of an infinite map in chunks, which `readLayers` does not look into.
    if (map.attribute("infinite").as_bool()) {
        throw AssetError("infinite maps are not supported");
    }
    // Only direct children of the map are read below, so layers inside a group would be passed
    // over in silence.
    if (map.child("group")) {
        throw AssetError("group layers are not supported");
    }
    TilemapDef def{sizeAttribute(map, "width"), sizeAttribute(map, "height"), sizeAttribute(map, "tilewidth"),
                   sizeAttribute(map, "tileheight"), readLayers(map)};
    // The objects of all groups end up in one list, without a note of the group they came from.
    for (const pugi::xml_node group : map.children("objectgroup")) {
        if (numberAttribute(group, "offsetx", 0) != 0 || numberAttribute(group, "offsety", 0) != 0) {
            throw AssetError("object layers with an offset are not supported");
        }
        for (const pugi::xml_node element : group.children("object")) {
            def.elements.push_back(readObject(element));
        }
    }
    def.properties = readProperties(map);
    return def;
}

} // namespace plinkett
