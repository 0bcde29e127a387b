#pragma once

#include "engine/core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace plinkett {

/// Collects the debug lines for as long as it lives.
class DebugLines
{
public:
    DebugLines()
    {
        setDebugSink([this](std::string_view a_line) { _lines.emplace_back(a_line); });
    }

    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    ~DebugLines() { setDebugSink({}); }

    bool isEmpty() const { return _lines.empty(); }
    /// Those since the last call.
    std::vector<std::string> take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
};

} // namespace plinkett
