#include "desktop/storage/JsonStore.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A save is about 6 kB.
constexpr std::uintmax_t MAX_FILE_BYTES = 4'000'000;
/// Writing recurses, so a value nested without end would overflow the stack at the first flush.
constexpr int MAX_DEPTH = 32;
constexpr int INDENT = 2;

bool isNestedDeeperThan(const Json& a_value, int a_depth)
{
    const auto isTooDeep = [a_depth](const Json& a_inner) { return isNestedDeeperThan(a_inner, a_depth - 1); };
    return a_value.is_structured() && (a_depth == 0 || std::any_of(a_value.begin(), a_value.end(), isTooDeep));
}

bool isAbsent(const fs::path& a_file)
{
    std::error_code ignored;
    return fs::symlink_status(a_file, ignored).type() == fs::file_type::not_found;
}

/// The parser gives up on the whole text at a number too large for a double, so such a number is made a null, which
/// reads as a value of no known kind, like any other that is out of range.
std::string withOverflowingNumbersAsNull(const std::string& a_text)
{
    std::string kept;
    kept.reserve(a_text.size());
    for (std::size_t start = 0; start < a_text.size();) {
        std::size_t end = start + 1;
        if (a_text[start] == '"') {
            while (end < a_text.size() && a_text[end] != '"') {
                end += a_text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, a_text.size());
        } else if (a_text[start] == '-' || std::isdigit(static_cast<unsigned char>(a_text[start])) != 0) {
            end = std::min(a_text.find_first_not_of("0123456789+-.eE", start), a_text.size());
            if (std::isinf(std::strtod(a_text.substr(start, end - start).c_str(), nullptr))) {
                kept += "null";
                start = end;
            }
        }
        kept.append(a_text, start, end - start);
        start = end;
    }
    return kept;
}

std::optional<Json> readObject(const fs::path& a_file)
{
    std::error_code error;
    if (fs::file_size(a_file, error) > MAX_FILE_BYTES || error) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(a_file, std::ios::binary).rdbuf();
    Json values = Json::parse(withOverflowingNumbersAsNull(text.str()), nullptr, false);
    if (!values.is_object() || isNestedDeeperThan(values, MAX_DEPTH)) {
        return std::nullopt;
    }
    return values;
}

bool fitsSigned64(const Json& a_value)
{
    return a_value.is_number_unsigned() ? std::in_range<std::int64_t>(a_value.get<std::uint64_t>())
                                        : a_value.is_number_integer();
}

bool isListOfTexts(const Json& a_value)
{
    return a_value.is_array() && std::all_of(a_value.begin(), a_value.end(), std::mem_fn(&Json::is_string));
}

} // namespace

JsonStore::JsonStore(fs::path a_file, std::unique_ptr<AtomicWriter> a_writer)
    : _file(std::move(a_file)), _writer(std::move(a_writer)), _values(std::make_unique<Json>(Json::object()))
{
    if (isAbsent(_file)) {
        return;
    }
    if (std::optional<Json> values = readObject(_file)) {
        *_values = std::move(*values);
    } else {
        setUnreadableFileAside();
    }
}

JsonStore::~JsonStore() = default;

std::optional<StoreValue> JsonStore::get(const std::string& a_key) const
{
    const auto value = _values->find(a_key);
    if (value == _values->end()) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (fitsSigned64(*value)) {
        return value->get<std::int64_t>();
    }
    if (isListOfTexts(*value)) {
        return value->get<std::vector<std::string>>();
    }
    return std::nullopt;
}

void JsonStore::set(const std::string& a_key, StoreValue a_value)
{
    std::visit([&](auto& a_plain) { (*_values)[a_key] = std::move(a_plain); }, a_value);
}

void JsonStore::flush()
{
    if (_file.empty()) {
        debugLine("Cannot save: there is no data folder");
        return;
    }
    if (_isUnreadableFileInTheWay) {
        setUnreadableFileAside();
    }
    if (_isUnreadableFileInTheWay) {
        return;
    }
    try {
        _writer->replace(_file, _values->dump(INDENT, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& error) {
        debugLine("Cannot save " + _file.string() + ": " + error.what());
    }
}

void JsonStore::setUnreadableFileAside()
{
    std::error_code error;
    std::string keptAs;
    int number = 0;
    do {
        keptAs = _file.string() + ".unreadable-" + std::to_string(++number);
    } while (fs::exists(keptAs, error));
    fs::rename(_file, keptAs, error);

    _isUnreadableFileInTheWay = !isAbsent(_file);
    debugLine("Cannot read " + _file.string() +
              (error ? ", nor move it out of the way of a new one: " + error.message() : "; it is kept as " + keptAs));
}

} // namespace plinkett
