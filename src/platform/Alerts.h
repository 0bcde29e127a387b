#pragma once

#include <optional>
#include <string_view>

namespace plinkett {

class Alerts
{
public:
    virtual ~Alerts() = default;

    /// Without a title the dialog shows its default one.
    virtual void show(std::string_view a_message, std::optional<std::string_view> a_title) = 0;
};

} // namespace plinkett
