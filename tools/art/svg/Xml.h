/*
 * Helpers around pugixml for writing attributes, splitting list attributes and turning a document
 * into text.
 */
#pragma once

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace plinkett::art {

inline void setAttribute(pugi::xml_node a_node, const char* a_name, const std::string& a_value)
{
    // Removing first keeps the name unique, as appending alone would add a second one. A replaced
    // attribute moves to the end.
    a_node.remove_attribute(a_name);
    a_node.append_attribute(a_name) = a_value.c_str();
}

inline void setNumbers(pugi::xml_node a_node, std::initializer_list<std::pair<const char*, int>> a_numbers)
{
    for (const auto& [name, number] : a_numbers) {
        setAttribute(a_node, name, std::to_string(number));
    }
}

/// The items of an attribute that is a list.
inline std::vector<std::string> split(const std::string& a_list, char a_separator)
{
    // Whitespace is skipped before each item but kept after it. With a comma, "a, b,,c," gives
    // "a", "b", "" and "c".
    std::vector<std::string> items;
    std::istringstream stream(a_list);
    for (std::string item; std::getline(stream >> std::ws, item, a_separator);) {
        items.push_back(item);
    }
    return items;
}

inline std::string toText(const pugi::xml_document& a_document, unsigned a_format = pugi::format_default)
{
    std::ostringstream text;
    a_document.save(text, "  ", a_format);
    return text.str();
}

} // namespace plinkett::art
