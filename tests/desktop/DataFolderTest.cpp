/*
 * Checks where the save file's folder is placed for different values of XDG_DATA_HOME, and that
 * asking for the file makes the folder with access for its owner alone. Variables sets the
 * environment for one case and restores it before the next.
 */
#include "desktop/SdlLibrary.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

/// Sets the variables for as long as it lives, and puts back what they were.
class Variables
{
public:
    explicit Variables(const std::vector<std::pair<std::string, std::optional<std::string>>>& a_values)
    {
        for (const auto& [name, value] : a_values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied, since a later setenv may change or free what getenv points
            // to.
            _old.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;
    ~Variables()
    {
        for (const auto& [name, value] : _old) {
            // Restored in the order they were set, so each name may be listed only once: of a name
            // listed twice, the value set in between would stay.
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _old;
};

TEST(DataFolderTest, OnlyAnAbsoluteDataHomeIsTakenAndTheDefaultIsInHome)
{
    const TemporaryFolder folder;
    const std::string home = folder / "home";
    const std::string dataHome = folder / "data";
    const std::pair<std::optional<std::string>, fs::path> cases[]{
        {dataHome, dataHome + "/plinkett/save.json"},
        {"data", home + "/.local/share/plinkett/save.json"},
        {"", home + "/.local/share/plinkett/save.json"},
        {std::nullopt, home + "/.local/share/plinkett/save.json"},
    };
    // A relative value is passed over, not resolved.
    for (const auto& [value, file] : cases) {
        SCOPED_TRACE(value.value_or("unset"));
        const Variables variables({{"HOME", home}, {"XDG_DATA_HOME", value}});
        EXPECT_EQ(SdlLibrary::dataFile("save.json"), file);
        EXPECT_TRUE(fs::is_directory(file.parent_path()));
        EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
    }
}

} // namespace

} // namespace plinkett
