/*
 * Wraps pugixml so that malformed documents, missing elements and unusable numbers all surface as
 * AssetError with a text saying what was wrong. Attributes read as numbers pass through the same
 * strict parser as any other text.
 */
#include "engine/core/Xml.h"

#include "engine/core/AssetError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace plinkett {

namespace {

constexpr double LARGEST_NUMBER = 1e9;

} // namespace

std::shared_ptr<XmlDocument> parseXml(ByteView a_bytes)
{
    auto document = std::make_shared<XmlDocument>();
    const pugi::xml_parse_result result = document->load_buffer(a_bytes.data(), a_bytes.size());
    if (!result) {
        throw AssetError("malformed XML at byte " + std::to_string(result.offset) + " (" + result.description() + ")");
    }
    // Nodes are only handles into the document, so the caller must keep this pointer for as long
    // as it uses them.
    return document;
}

pugi::xml_node requiredChild(pugi::xml_node a_parent, const char* a_name)
{
    const pugi::xml_node child = a_parent.child(a_name);
    if (!child) {
        throw AssetError(std::string("the element <") + a_name + "> is missing");
    }
    return child;
}

double parseNumber(std::string_view a_text, std::string_view a_what)
{
    double value = 0;
    const char* end = a_text.data() + a_text.size();
    const auto [stop, error] = std::from_chars(a_text.data(), end, value);
    // The whole text must be consumed, so "12px" fails at the "p". The comparison is negated
    // because NaN, which from_chars accepts, compares false with everything and would slip past a
    // plain "greater than" test.
    if (error != std::errc() || stop != end || !(std::abs(value) <= LARGEST_NUMBER)) {
        throw AssetError(std::string(a_what) + " is not a usable number: \"" + std::string(a_text) + "\"");
    }
    return value;
}

double numberAttribute(pugi::xml_node a_node, const char* a_name, std::optional<double> a_fallback)
{
    const pugi::xml_attribute attribute = a_node.attribute(a_name);
    // The fallback stands in only for an absent attribute; one that is present but malformed still
    // throws. Absent without a fallback, it reads as empty text, which parseNumber rejects.
    if (!attribute && a_fallback) {
        return *a_fallback;
    }
    return parseNumber(attribute.value(), std::string("the ") + a_name + " of <" + a_node.name() + ">");
}

} // namespace plinkett
