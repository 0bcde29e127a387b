/*
 * Wraps a store value so that tests can write expected saves as plain literals, compare them whole
 * and read the difference in a failure message. The converting constructors bring a literal to the
 * type the store holds, and the stream operator prints it back.
 */
#pragma once

#include "platform/Store.h"

#include <concepts>
#include <map>
#include <ostream>

namespace plinkett {

/// A value of the store that can be written and compared as a plain literal.
struct SavedValue
{
    StoreValue value;

    SavedValue() = default;
    SavedValue(StoreValue a_value) : value(std::move(a_value)) {}
    SavedValue(std::vector<std::string> a_texts) : value(std::move(a_texts)) {}

    // `bool` is integral too, so it is kept apart: `true` stays a flag, while 5 or 5U becomes a
    // `std::int64_t`.
    template <std::integral Number>
    SavedValue(Number a_number)
        : value(static_cast<std::conditional_t<std::same_as<Number, bool>, bool, std::int64_t>>(a_number))
    {}

    bool operator==(const SavedValue&) const = default;
    std::int64_t number() const { return std::get<std::int64_t>(value); }

    friend std::ostream& operator<<(std::ostream& a_out, const SavedValue& a_saved)
    {
        if (const auto* texts = std::get_if<std::vector<std::string>>(&a_saved.value)) {
            for (const std::string& text : *texts) {
                a_out << '"' << text << "\" ";
            }
            return a_out;
        }
        const bool* flag = std::get_if<bool>(&a_saved.value);
        return flag != nullptr ? a_out << std::boolalpha << *flag : a_out << a_saved.number();
    }
};

using SaveData = std::map<std::string, SavedValue>;

} // namespace plinkett
