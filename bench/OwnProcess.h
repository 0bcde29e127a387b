#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <type_traits>

namespace plinkett::bench {

/// Takes a measurement in a copy of this process, so that it finds no memory or driver that an earlier one has used.
template <class Result>
Result inOwnProcess(Result (*a_measure)())
{
    static_assert(std::is_trivially_copyable_v<Result>);
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    const auto [reading, writing] = ends;
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        try {
            const Result result = a_measure();
            std::_Exit(write(writing, &result, sizeof result) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }

    close(writing);
    Result result{};
    const bool hasAnswered = read(reading, &result, sizeof result) == sizeof result;
    close(reading);
    waitpid(child, nullptr, 0);
    if (!hasAnswered) {
        throw std::runtime_error("a measurement failed");
    }
    return result;
}

} // namespace plinkett::bench
