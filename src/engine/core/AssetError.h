#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plinkett {

/// Data that the game cannot use. The message is meant for the player's eyes.
class AssetError : public std::runtime_error
{
public:
    /// Of the file being read: its reader puts the name in front.
    using std::runtime_error::runtime_error;
    /// When the fault lies in another file than the one being read, such as a frame list that lacks a picture that a
    /// map names.
    AssetError(std::string_view a_fileNames, std::string_view a_cause)
        : std::runtime_error(std::string(a_fileNames) + ": " + std::string(a_cause)), _namesItsFile(true)
    {}

    bool namesItsFile() const { return _namesItsFile; }

private:
    bool _namesItsFile = false;
};

/// Runs a reader, which knows only the cause of a failure, and puts the file's name in front of it; a failure that
/// names its file already goes on as it is.
template <class Reader>
decltype(auto) readingAsset(std::string_view a_fileName, Reader&& a_reader)
{
    try {
        return a_reader();
    } catch (const AssetError& error) {
        if (error.namesItsFile()) {
            throw;
        }
        throw AssetError(a_fileName, error.what());
    }
}

} // namespace plinkett
