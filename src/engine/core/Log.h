#pragma once

#include <functional>
#include <string_view>

namespace plinkett {

using DebugSink = std::function<void(std::string_view)>;

void debugLine(std::string_view a_text);

/// Sends the debug lines somewhere else; an empty sink means standard error again.
void setDebugSink(DebugSink a_sink);

} // namespace plinkett
