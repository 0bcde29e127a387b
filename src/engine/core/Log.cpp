/*
 * Passes debug lines to one sink shared by the whole program, or to standard error while that sink
 * is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace plinkett {

namespace {

DebugSink& sink()
{
    static DebugSink current;
    return current;
}

} // namespace

void debugLine(std::string_view a_text)
{
    if (sink()) {
        sink()(a_text);
    } else {
        // A string view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(a_text.size()), a_text.data());
    }
}

void setDebugSink(DebugSink a_sink)
{
    sink() = std::move(a_sink);
}

} // namespace plinkett
