#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>

namespace plinkett {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> allMaps()
{
    std::vector<fs::path> maps;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLINKETT_ASSETS) / "maps")) {
        if (entry.path().extension() == ".tmx") {
            maps.push_back(entry.path());
        }
    }
    std::ranges::sort(maps);
    return maps;
}

/// Its exit status, and everything it printed.
std::pair<int, std::string> run(const std::string& a_command)
{
    std::FILE* pipe = popen((a_command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + a_command);
    }
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    return {pclose(pipe), output};
}

/// The tilesets and pictures that the file names, and those that its tilesets name, which are not there.
std::vector<std::string> missingSources(const fs::path& a_file)
{
    static const std::regex SOURCE(R"(source="([^"]+)\")");
    std::ostringstream text;
    text << std::ifstream(a_file).rdbuf();
    const std::string xml = text.str();
    std::vector<std::string> missing;
    for (auto match = std::sregex_iterator(xml.begin(), xml.end(), SOURCE); match != std::sregex_iterator(); ++match) {
        const fs::path source = a_file.parent_path() / (*match)[1].str();
        if (!fs::exists(source)) {
            missing.push_back(source.string());
        } else if (source.extension() == ".tsx") {
            std::ranges::copy(missingSources(source), std::back_inserter(missing));
        }
    }
    return missing;
}

std::string quoted(const fs::path& a_path)
{
    return "'" + a_path.string() + "'";
}

/// The editor's own renderer reads each map as the editor would, with its tilesets and pictures, and needs no window.
TEST(LevelsInTheEditorTest, EveryMapOpens)
{
    const TemporaryFolder folder;
    const std::string environment = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + quoted(folder / "");
    const std::vector<fs::path> maps = allMaps();
    ASSERT_GT(maps.size(), 160U);

    for (const fs::path& map : maps) {
        SCOPED_TRACE(map.filename().string());
        const auto [status, output] =
            run(environment + " tmxrasterizer --size 64 " + quoted(map) + " " + quoted(folder / "map.png"));
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, "");
        // The renderer goes on without them.
        EXPECT_EQ(missingSources(map), std::vector<std::string>());
    }
}

} // namespace
} // namespace plinkett
