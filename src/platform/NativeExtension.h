#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plinkett {

/// Calls by name into code on the device's native side, which answers with status messages.
class NativeExtension
{
public:
    using Argument = std::variant<std::string, double>;

    /// A code and a level text, between frames.
    Signal<std::string_view, std::string_view> status;

    virtual ~NativeExtension() = default;

    /// False when the native side is missing; nothing may be called then.
    virtual bool open() = 0;
    /// Returns at once. The result means something only for a call that is a question.
    virtual bool call(std::string_view a_name, const std::vector<Argument>& a_arguments) = 0;
};

} // namespace plinkett
