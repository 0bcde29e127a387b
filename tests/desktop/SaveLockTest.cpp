#include "desktop/storage/SaveLock.h"

#include "desktop/DebugLines.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

TEST(SaveLockTest, OneGameToASaveFolderWhileGamesOnOtherSavesPlayOn)
{
    const TemporaryFolder folder;
    fs::create_directory(folder / "other");
    std::optional<SaveLock> first(folder / "lock");

    EXPECT_THAT([&] { SaveLock second(folder / "lock"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_NO_THROW(SaveLock(folder / "other" / "lock"));
    // Each save locks the folder while it writes.
    const int saveFolder = open((folder / "").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(flock(saveFolder, LOCK_EX | LOCK_NB), 0);
    close(saveFolder);

    first.reset();
    EXPECT_NO_THROW(SaveLock(folder / "lock"));
}

TEST(SaveLockTest, NoFolderToLockInIsNoReasonNotToPlay)
{
    DebugLines debugLines;
    const TemporaryFolder folder;
    EXPECT_NO_THROW(SaveLock(""));
    EXPECT_NO_THROW(SaveLock(folder / "gone" / "lock"));
    EXPECT_THAT(debugLines.take(), ElementsAre(StartsWith("Cannot lock " + (folder / "gone" / "lock").string())));
}

} // namespace

} // namespace plinkett
