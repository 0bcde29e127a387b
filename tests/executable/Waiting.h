/*
 * Polls a condition on the calling thread until it holds or the time is up. happensWithin()
 * reports which it was, and waitFor() throws instead, naming what was awaited.
 */
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace plinkett {

using namespace std::chrono_literals;

/// Long enough for a busy machine. Only a test that fails waits it out.
constexpr std::chrono::seconds PATIENCE = 90s;

// The condition is asked before the clock, so even a time of 0 gives it one try.
inline bool happensWithin(std::chrono::milliseconds a_time, const std::function<bool()>& a_hasHappened)
{
    const auto deadline = std::chrono::steady_clock::now() + a_time;
    while (!a_hasHappened()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(8ms);
    }
    return true;
}

inline void waitFor(const std::string& a_what, const std::function<bool()>& a_hasHappened,
                    std::chrono::seconds a_patience = PATIENCE)
{
    if (!happensWithin(a_patience, a_hasHappened)) {
        throw std::runtime_error("gave up waiting for " + a_what);
    }
}

} // namespace plinkett
