#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plinkett {

using StoreValue = std::variant<bool, std::int64_t, std::vector<std::string>>;

/// The persistent key-value store "save".
class Store
{
public:
    virtual ~Store() = default;

    /// Nothing for a key that is absent or holds a kind of value that `StoreValue` cannot.
    virtual std::optional<StoreValue> get(const std::string& a_key) const = 0;
    virtual void set(const std::string& a_key, StoreValue a_value) = 0;
    /// The reader cannot use what the key holds, if it holds anything, and goes on with its default. The store keeps
    /// what it holds as it was before a flush writes over it.
    virtual void refuse(const std::string& a_key) = 0;
    /// Writes everything or nothing. A failure is the store's to report; the next flush tries again.
    virtual void flush() = 0;
};

} // namespace plinkett
