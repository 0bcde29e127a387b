#pragma once

#include "engine/core/Bytes.h"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace plinkett {

using XmlDocument = pugi::xml_document;

// All of these throw `AssetError`.

std::shared_ptr<XmlDocument> parseXml(ByteView a_bytes);

pugi::xml_node requiredChild(pugi::xml_node a_parent, const char* a_name);

/// A decimal number of a size that a picture or a map can sensibly hold; `a_what` names it in the error.
double parseNumber(std::string_view a_text, std::string_view a_what);

/// Without a fallback the attribute is required.
double numberAttribute(pugi::xml_node a_node, const char* a_name, std::optional<double> a_fallback = {});

} // namespace plinkett
