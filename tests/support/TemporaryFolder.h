#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plinkett {

/// An empty folder that goes with this object. Names are relative to it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "plinkett-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _path = pattern;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path operator/(const std::string& a_name) const { return _path / a_name; }
    void write(const std::string& a_name, std::string_view a_text) const { std::ofstream(_path / a_name) << a_text; }

    /// Empty for a file that is not there.
    std::string read(const std::string& a_name) const
    {
        std::ostringstream text;
        text << std::ifstream(_path / a_name).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

} // namespace plinkett
