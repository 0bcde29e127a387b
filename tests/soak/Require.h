#pragma once

#include <sstream>
#include <stdexcept>

namespace plinkett {

/// Ends the session with a message made of the parts, unless the rule holds.
template <class... Parts>
void require(bool a_holds, const Parts&... a_parts)
{
    if (!a_holds) {
        std::ostringstream message;
        (message << ... << a_parts);
        throw std::runtime_error(message.str());
    }
}

} // namespace plinkett
