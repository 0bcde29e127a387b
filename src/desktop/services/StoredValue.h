#pragma once

#include "platform/Store.h"

namespace plinkett {

/// One key of a store, flushed whenever it changes. Absent or of another type, it is zero or false.
template <class Value>
class StoredValue
{
public:
    StoredValue(Store& a_store, std::string a_key) : _store(a_store), _key(std::move(a_key)) {}

    Value get() const
    {
        const std::optional<StoreValue> stored = _store.get(_key);
        return stored && std::holds_alternative<Value>(*stored) ? std::get<Value>(*stored) : Value{};
    }

    void set(Value a_value)
    {
        if (a_value != get()) {
            _store.set(_key, a_value);
            _store.flush();
        }
    }

private:
    Store& _store;
    std::string _key;
};

} // namespace plinkett
