/*
 * Checks that a lock file beside a save keeps a second game off it, using real file locks in
 * temporary folders. Two SaveLock objects in one process mostly stand for two games: the later one
 * throws std::runtime_error while the earlier holds the lock, whereas a place that cannot be
 * locked gives an object that is not held. A test first lays out the folder, then builds the lock,
 * then probes with a second one while the first is still in scope. Where one process cannot show
 * the behaviour, the lock is taken as another user or in a forked game.
 */
#include "desktop/storage/SaveLock.h"

#include "desktop/AnotherUser.h"
#include "desktop/DebugLines.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Each;

// Tries to take the lock and lets it go again at once. False means just that the constructor did
// not throw, so it also comes back for a place where no lock can be held, such as a folder at the
// lock's name.
bool isHeldElsewhere(const fs::path& a_save)
{
    try {
        const SaveLock lock(a_save);
        return false;
    } catch (const std::runtime_error&) {
        return true;
    }
}

TEST(SaveLockTest, OneGameToASaveWhicheverFolderOrLinkLeadsToIt)
{
    const TemporaryFolder folder;
    for (const char* name : {"one", "two", "other"}) {
        fs::create_directory(folder / name);
    }
    folder.write("one/save.json", "{}");
    fs::create_symlink("../one/save.json", folder / "two/save.json");
    // An optional, so that the lock can be released before the test ends.
    std::optional<SaveLock> first(folder / "two/save.json");
    EXPECT_TRUE(first->isHeld());
    // The link's target is relative to the link's own folder, hence "two/../one". Paths compare by
    // their elements, so the shorter "one/save.json.lock" would not be equal though it names the
    // same file.
    EXPECT_EQ(first->file(), folder / "two/../one/save.json.lock");

    EXPECT_THAT([&] { SaveLock second(folder / "one/save.json"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_NO_THROW(SaveLock(folder / "other/save.json"));
    // The folder is held only while the lock is taken.
    const int saveFolder = open((folder / "one").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A new open() gets a lock owner of its own, so a lock left on the folder would conflict even
    // within this process. LOCK_NB turns that into -1 instead of a wait.
    EXPECT_EQ(flock(saveFolder, LOCK_EX | LOCK_NB), 0);
    close(saveFolder);

    first.reset();
    EXPECT_FALSE(isHeldElsewhere(folder / "one/save.json"));
}

TEST(SaveLockTest, WhatStandsAtTheLocksNameIsNeitherFollowedNorWaitedForAndOnlyAFolderStopsIt)
{
    struct Case
    {
        const char* what;
        std::function<void(const TemporaryFolder& a_folder, const fs::path& a_lock)> make;
        // Empty where the lock is to be taken, otherwise the exact text of failure().
        std::optional<std::string> failure;
    };
    const Case cases[]{
        {"a pipe", [](const TemporaryFolder&, const fs::path& a_lock) { mkfifo(a_lock.c_str(), 0600); }, {}},
        {"a link to a file",
         [](const TemporaryFolder& a_folder, const fs::path& a_lock) {
             // If the link were followed, the lock would land on the victim instead of beside the
             // save.
             fs::create_symlink(a_folder / "victim", a_lock);
         },
         {}},
        {"a link into a missing folder",
         [](const TemporaryFolder& a_folder, const fs::path& a_lock) {
             fs::create_symlink(a_folder / "gone" / "lock", a_lock);
         },
         {}},
        {"a folder",
         [](const TemporaryFolder&, const fs::path& a_lock) {
             fs::create_directory(a_lock);
             // With a file inside, the folder cannot be removed as an empty one, and the content
             // shows later that it was left alone.
             std::ofstream(a_lock / "kept") << "kept";
         },
         "Is a directory"},
    };
    for (const auto& [what, make, failure] : cases) {
        SCOPED_TRACE(what);
        DebugLines debugLines;
        const TemporaryFolder folder;
        const fs::path lockFile = folder / "save.json.lock";
        folder.write("victim", "precious");
        make(folder, lockFile);

        std::optional<SaveLock> lock;
        // Opening a pipe can block until its other end is opened, so the lock is taken on a thread
        // of its own and a hang fails one case after 5 seconds instead of stopping the whole run.
        std::thread locking([&] { lock.emplace(folder / "save.json"); });
        const auto start = std::chrono::steady_clock::now();
        while (!lock && std::chrono::steady_clock::now() - start < 5s) {
            std::this_thread::sleep_for(10ms);
        }
        if (!lock) {
            ADD_FAILURE() << "the start hangs";
            // Opening the writing end releases a reader stuck in open(), so that join() can
            // return. O_NONBLOCK keeps this call from waiting in its turn.
            const int writing = open(lockFile.c_str(), O_WRONLY | O_NONBLOCK);
            locking.join();
            close(writing);
            continue;
        }
        locking.join();
        EXPECT_EQ(lock->failure(), failure);
        EXPECT_EQ(lock->isHeld(), !failure);
        // The folder once, and nothing else.
        EXPECT_THAT(debugLines.take(), Each(StartsWith("Cannot lock " + lockFile.string() + ": Is a directory")));
        // A lock that failed stops nobody: for the folder case the second attempt does not throw
        // either.
        EXPECT_EQ(isHeldElsewhere(folder / "save.json"), !failure);
        // symlink_status does not follow links, so a regular file here means the pipe or link
        // itself was replaced.
        EXPECT_EQ(fs::symlink_status(lockFile).type(), failure ? fs::file_type::directory : fs::file_type::regular);
        EXPECT_EQ(folder.read("victim"), "precious");
        EXPECT_FALSE(fs::exists(folder / "gone"));
        if (failure) {
            EXPECT_EQ(folder.read("save.json.lock/kept"), "kept");
        }
    }
}

TEST(SaveLockTest, ALockFileThatCannotBeOpenedIsReplaced)
{
    const TemporaryFolder folder;
    // As a start under sudo leaves it: root's, in the player's folder.
    folder.write("save.json.lock", "");
    makeUnreadable(folder / "save.json.lock");
    if (geteuid() == 0) {
        // Replacing a file takes write permission on its folder, not on the file. The folder
        // therefore changes owner, while this call leaves the lock file's owner as it is.
        ASSERT_EQ(chown((folder / "").c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(asAnotherUser([&] {
                  const SaveLock lock(folder / "save.json");
                  // The failure text is appended, so a mismatch shows its reason, and plain "held"
                  // matches only without one.
                  return (lock.isHeld() ? "held" : "not held: ") + lock.failure().value_or("");
              }),
              "held");
}

TEST(SaveLockTest, ALockThatAnotherUsersGameHoldsStopsAGameThatCannotOpenIt)
{
    const TemporaryFolder folder;
    folder.write("save.json.lock", "");
    // Opened before the file becomes unreadable, since permissions are checked at open() and the
    // descriptor keeps working afterwards. Unlike in the test before, the file is in use:
    // replacing it would give the second game a free lock on a new file.
    const int held = open((folder / "save.json.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // As root's game leaves it with a mask of 077 in the player's folder, while it plays.
    makeUnreadable(folder / "save.json.lock");
    if (geteuid() == 0) {
        ASSERT_EQ(chown((folder / "").c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(asAnotherUser([&] {
                  try {
                      const SaveLock lock(folder / "save.json");
                      return std::string(lock.isHeld() ? "held" : "not held: ") + lock.failure().value_or("");
                  } catch (const std::runtime_error& error) {
                      // The message is handed back as the result, so the refusal can be compared
                      // as text.
                      return std::string(error.what());
                  }
              }),
              "the game is already running on the save " + (folder / "save.json").string());
    close(held);
}

TEST(SaveLockTest, WhereNothingCanBeSavedNothingIsLocked)
{
    DebugLines debugLines;
    const TemporaryFolder folder;
    fs::create_directory(folder / "folder");
    fs::create_symlink("loop", folder / "loop");
    // In turn: no path at all, a missing parent folder, a folder where the save would be, and a
    // link to itself that never resolves. Each must give an unheld lock without an exception or a
    // failure text.
    for (const fs::path& save : {fs::path(), folder / "gone" / "save.json", folder / "folder", folder / "loop"}) {
        SCOPED_TRACE(save);
        const SaveLock lock(save);
        EXPECT_FALSE(lock.isHeld());
        EXPECT_EQ(lock.failure(), std::nullopt);
    }
    // The two entries are "folder" and "loop", so a "folder.lock" would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), {}), 2) << "no lock file beside what is no save";
    EXPECT_THAT(debugLines.take(), IsEmpty());
}

// A file lock belongs to the file, not to its path. Once the folder is swapped, the old lock no
// longer stops a game that looks at the path, so keep() has to take it afresh there.
TEST(SaveLockTest, AGameThatSavesIntoAFolderMadeAgainOrPutInAnothersPlaceTakesItsLockThereAgain)
{
    struct Case
    {
        const char* what;
        bool isThereAtTheStart;
        std::function<void(const TemporaryFolder& a_folder)> change;
    };
    const Case cases[]{
        {"removed and made again", true,
         [](const TemporaryFolder& a_folder) {
             fs::remove_all(a_folder / "plinkett");
             fs::create_directory(a_folder / "plinkett");
         }},
        {"put in another's place", true,
         [](const TemporaryFolder& a_folder) {
             fs::create_directory(a_folder / "elsewhere");
             // The locked file moves along to "before", leaving the save's path without it.
             fs::rename(a_folder / "plinkett", a_folder / "before");
             fs::create_directory_symlink("elsewhere", a_folder / "plinkett");
         }},
        {"made where there was none", false,
         [](const TemporaryFolder& a_folder) { fs::create_directory(a_folder / "plinkett"); }},
    };
    for (const auto& [what, isThereAtTheStart, change] : cases) {
        SCOPED_TRACE(what);
        // Every change runs twice: once with the new place free, once with another game having
        // locked it first.
        for (const bool isTakenByAnother : {false, true}) {
            const TemporaryFolder folder;
            const fs::path save = folder / "plinkett" / "save.json";
            if (isThereAtTheStart) {
                fs::create_directory(folder / "plinkett");
            }
            SaveLock lock(save);
            EXPECT_EQ(lock.isHeld(), isThereAtTheStart);
            // With nothing changed yet, keep() must not throw, whether the lock is held or its
            // folder is missing.
            lock.keep();
            change(folder);
            if (isTakenByAnother) {
                // Stays in scope during the check, so keep() meets a lock that is really held.
                const SaveLock another(save);
                EXPECT_THAT([&] { lock.keep(); },
                            testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
                continue;
            }
            lock.keep();
            EXPECT_TRUE(lock.isHeld());
            EXPECT_TRUE(isHeldElsewhere(save)) << "a game started now stops";
        }
    }
}

/// A game that holds the lock, starts a child that lives on, and is killed. For a child that runs on in the game's
/// program, as a message box does, and for another program, as a link's opener is.
TEST(SaveLockTest, NoChildOfAKilledGameHoldsItsLock)
{
    const TemporaryFolder folder;
    for (const bool isAnotherProgram : {false, true}) {
        SCOPED_TRACE(isAnotherProgram ? "another program" : "the same program");
        // Carries the child's process id to the test, and its arrival tells that the child is
        // running.
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        pid_t child = 0;
        if (game == 0) {
            // A forked child shares the game's open files, and a lock on one lasts until the last
            // descriptor for it is closed. A child that kept one would hold the lock after the
            // game's death.
            const SaveLock lock(folder / "save.json");
            if (isAnotherProgram) {
                // Which has begun the program once this returns.
                std::array<char*, 3> arguments{const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
                posix_spawnp(&child, "sleep", nullptr, nullptr, arguments.data(), environ);
                (void)!write(started[1], &child, sizeof child);
            } else if ((child = fork()) == 0) {
                // Once the fork is over in the child too.
                child = getpid();
                (void)!write(started[1], &child, sizeof child);
                pause();
                _exit(0);
            }
            pause();
            _exit(0);
        }
        // Without this, read() would wait forever if the game died before writing, as the test's
        // own writing end would keep the pipe open.
        close(started[1]);
        ASSERT_EQ(read(started[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
        close(started[0]);
        EXPECT_TRUE(isHeldElsewhere(folder / "save.json"));

        // SIGKILL runs no destructors, so the lock can end only through the system closing the
        // game's files. The wait after it makes sure that has happened before the lock is tried.
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // Signal 0 delivers nothing and just asks whether the process exists. If the child were
        // gone, the next check would prove nothing.
        EXPECT_EQ(kill(child, 0), 0) << "the child lives on";
        EXPECT_FALSE(isHeldElsewhere(folder / "save.json"));
        // A child of the game, not of this process, so it is killed but not waited for.
        kill(child, SIGKILL);
    }
}

} // namespace

} // namespace plinkett
