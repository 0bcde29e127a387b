#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plinkett {

/// Data that the game cannot use. The message is meant for the player's eyes.
class AssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Runs a reader, which knows only the cause of a failure, and puts the file's name in front of it.
template <class Reader>
decltype(auto) readingAsset(std::string_view a_fileName, Reader&& a_reader)
{
    try {
        return a_reader();
    } catch (const AssetError& error) {
        throw AssetError(std::string(a_fileName) + ": " + error.what());
    }
}

} // namespace plinkett
