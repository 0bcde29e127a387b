/*
 * Tests a store that keeps the game's progress in a JSON file, on real files in a temporary
 * folder. Values are set in memory and reach the disk at a flush, so most tests prepare a file,
 * set and flush, and then open a second store on the same path to see what a restart would find.
 * Writers that fail on purpose stand in for a bad disk, forked children for another user or a
 * killed game. What the player and the log are told is collected and compared as well, since each
 * loss must be told, and told once.
 */
#include "desktop/storage/JsonStore.h"

#include "desktop/AnotherUser.h"
#include "desktop/DebugLines.h"
#include "desktop/storage/SaveFailureAlert.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <random>
#include <thread>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

StoreValue number(std::int64_t a_value)
{
    return a_value;
}

/// Fails its n-th system call, and writes only a little at a time, as a nearly full disk does.
class FailingWriter : public AtomicWriter
{
public:
    explicit FailingWriter(int a_failingCall) : _callsLeft(a_failingCall) {}

protected:
    // Each step asks fails first, so a call that is to fail never reaches the disk. The same
    // method opens the folder and creates the temporary file, and both count.
    int open(const char* a_path, int a_flags) override { return fails() ? -1 : AtomicWriter::open(a_path, a_flags); }
    int sync(int a_file) override { return fails() ? -1 : AtomicWriter::sync(a_file); }
    // The file is really closed before a failure is claimed, so that the descriptor is not leaked.
    // Should the real close fail, the count is left as it was.
    int close(int a_file) override { return AtomicWriter::close(a_file) < 0 || fails() ? -1 : 0; }
    int rename(const char* a_from, const char* a_to) override
    {
        return fails() ? -1 : AtomicWriter::rename(a_from, a_to);
    }
    ssize_t write(int a_file, std::string_view a_bytes) override
    {
        // At most ten bytes go out per call, so the caller has to go on from where a short write
        // ended. A save with one small number already takes two calls.
        return fails() ? -1 : AtomicWriter::write(a_file, a_bytes.substr(0, 10));
    }

private:
    // Counts from zero and hits once: with 2, the first two calls go through, the third fails, and
    // later ones work again because the count has gone below zero. A second flush of the same
    // store can therefore succeed, and a number beyond the last call fails nothing.
    bool fails()
    {
        // Set at every call, also those that go through. That does no harm, as errno counts only
        // after a result of -1.
        errno = ENOSPC;
        return _callsLeft-- == 0;
    }

    int _callsLeft;
};

/// On a file system that keeps no modes, as FAT does, which says so with this error.
class ModelessWriter : public AtomicWriter
{
public:
    explicit ModelessWriter(int a_error) : _error(a_error) {}

protected:
    // Nothing is changed and the chosen error is left in errno, so that a test can try one error
    // after another.
    int changeMode(int /*a_descriptor*/, mode_t /*a_mode*/) override
    {
        errno = _error;
        return -1;
    }

private:
    int _error;
};

struct RecordedAlerts : Alerts
{
    Texts shown; ///< "title: message"

    void show(std::string_view a_message, std::optional<std::string_view> a_title) override
    {
        shown.push_back(std::string(a_title.value_or("")) + ": " + std::string(a_message));
    }
};

/// Of each flush that fails, as the player is told it.
struct FailedFlushes
{
    // Hears only the flushes after its own creation, and holds a pointer to itself in the
    // listener, so it must stay where it was made.
    explicit FailedFlushes(JsonStore& a_store)
        : _listening(a_store.flushFailed.listen([this](const std::string& a_cause) { causes.push_back(a_cause); }))
    {}

    // Declared before the subscription, so that it exists before the first cause can arrive and
    // outlasts the listening.
    Texts causes;

private:
    Subscription _listening;
};

/// Sorted, of what a folder holds.
Texts namesIn(const fs::path& a_folder)
{
    Texts names;
    for (const fs::directory_entry& entry : fs::directory_iterator(a_folder)) {
        names.push_back(entry.path().filename());
    }
    // A directory iterator gives its entries in no fixed order, and the tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

/// Of everything in a folder and below it: names, kinds, where links lead, what files hold and their modes.
Texts everythingIn(const fs::path& a_folder, const fs::path& a_below = {})
{
    Texts found;
    for (const fs::directory_entry& entry : fs::directory_iterator(a_folder / a_below)) {
        const fs::path name = a_below / entry.path().filename();
        // The status of the entry itself, not of what it links to. Otherwise a link in a loop
        // would be an error, and a link to a folder would be walked as if it were one.
        const fs::file_status status = entry.symlink_status();
        std::string line = name.string() + " " + std::to_string(static_cast<int>(status.type())) + " " +
                           std::to_string(static_cast<int>(status.permissions()));
        if (status.type() == fs::file_type::symlink) {
            line += " -> " + fs::read_symlink(entry.path()).string();
        } else if (status.type() == fs::file_type::regular) {
            // Only regular files are opened. Reading a pipe that nobody writes to would block the
            // test for good.
            std::ifstream file(entry.path());
            line += " " + std::string(std::istreambuf_iterator<char>(file), {});
        } else if (status.type() == fs::file_type::directory) {
            const Texts inside = everythingIn(a_folder, name);
            found.insert(found.end(), inside.begin(), inside.end());
        }
        found.push_back(line);
    }
    std::ranges::sort(found);
    return found;
}

class JsonStoreTest : public testing::Test
{
public:
    // Stands first because file is built from it, and goes last, after the debug lines have
    // stopped being collected.
    TemporaryFolder folder;
    fs::path file = folder / "save.json";
    DebugLines debugLines;
};

TEST_F(JsonStoreTest, EveryKindOfValueSurvivesARestartOnceFlushed)
{
    const SaveData values{{"yes", true},
                          {"no", false},
                          {"zero", 0},
                          {"most", UINT32_MAX},
                          {"least", INT32_MIN},
                          {"none", Texts{}},
                          {"texts", Texts{"b", "a \"quoted\"\nline", "ä"}}};
    JsonStore store(file);
    for (const auto& [key, saved] : values) {
        store.set(key, saved.value);
    }
    store.flush();
    // The first store is still alive when the second reads the file, so this value may be found in
    // memory only.
    store.set("unflushed", true);

    const JsonStore restarted(file);
    for (const auto& [key, saved] : values) {
        EXPECT_EQ(restarted.get(key), saved.value) << key;
    }
    EXPECT_EQ(restarted.get("unflushed"), std::nullopt);
    EXPECT_THAT(debugLines.take(), IsEmpty());
}

TEST_F(JsonStoreTest, ForeignValuesReadAsAbsentAndAreWrittenBack)
{
    Json foreign = Json::parse(R"({"real": 1.5, "huge": 18446744073709551615, "vast": 1e300, "text": "7",
                                   "quoted": "\"-1e999", "null": null, "mixed": ["a", 1], "nested": {"stars": [[]]}})");
    // Numbers that no double holds, which come back as nulls.
    const std::string beyondDoubles = R"({"level": 4, "overflowing": 1e309, "long": )" + std::string(400, '9') + ", ";
    // Two objects are joined into one text: the second loses its opening brace, and the first ends
    // in a comma. The numbers too large for a double have to be put in as text, because a Json
    // value could not hold them.
    folder.write("save.json", beyondDoubles + foreign.dump().substr(1));
    JsonStore store(file);
    foreign["overflowing"] = foreign["long"] = nullptr;
    for (const auto& entry : foreign.items()) {
        // Being absent for the game does not mean being dropped. A fraction, a whole number beyond
        // 64 signed bits, a text, a mixed list and an object all read as nothing here, and still
        // have to be in the file after the flush below.
        EXPECT_EQ(store.get(entry.key()), std::nullopt) << entry.key();
    }
    EXPECT_EQ(store.get("level"), number(4));
    store.set("stars", number(3));
    store.flush();
    foreign["stars"] = 3;
    foreign["level"] = 4;
    EXPECT_EQ(Json::parse(folder.read("save.json")), foreign);
}

TEST_F(JsonStoreTest, AWholeNumberReadsAsThatNumberHoweverItIsSpelt)
{
    struct Case
    {
        const char* spelling;
        std::optional<StoreValue> read;
    };
    // What counts is the value, not the spelling: 500000e-2 is 5000, while 5e-1 is a half and
    // reads as absent. The ends of the range matter most, since -9223372036854775808 is the least
    // 64-bit number and fits, but the same number without its sign is one more than the largest
    // and must not be wrapped or rounded into range.
    const Case cases[]{
        {"5000", number(5000)},
        {"5000.0", number(5000)},
        {"5e3", number(5000)},
        {"5E+3", number(5000)},
        {"500000e-2", number(5000)},
        {"-2.0", number(-2)},
        {"-0.0", number(0)},
        {"4294967295.0", number(UINT32_MAX)},
        {"-9223372036854775808.0", number(INT64_MIN)},
        {"5000.5", std::nullopt},
        {"5e-1", std::nullopt},
        {"9223372036854775808.0", std::nullopt},
    };
    for (const auto& [spelling, read] : cases) {
        folder.write("save.json", std::string(R"({"stars": )") + spelling + "}");
        EXPECT_EQ(JsonStore(file).get("stars"), read) << spelling;
    }
}

TEST_F(JsonStoreTest, EachUnreadableFileIsKeptUnderANameOfItsOwn)
{
    // Cut off, followed by more text, not an object at the top, not text at all, wrongly encoded,
    // or nested a hundred thousand deep, which must not exhaust the stack. The last is sound JSON
    // and is refused all the same, with five million spaces behind it.
    const Texts damaged{"",
                        R"({"stars": 75)",
                        R"({"stars": 75} trailing)",
                        R"([{"stars": 75}])",
                        "75",
                        std::string(4096, '\0'),
                        "{\"stars\": 75, \"\xff\xfe\": 1}",
                        R"({"stars": 75, "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                        R"({"stars": 75})" + std::string(5'000'000, ' ')};
    // The copies of earlier rounds stay in the folder, so each round has to take the next free
    // number: index 0 becomes save.json.unreadable-1, index 1 becomes save.json.unreadable-2.
    const auto keptAs = [](std::size_t a_index) { return "save.json.unreadable-" + std::to_string(a_index + 1); };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        folder.write("save.json", damaged[i]);
        JsonStore store(file);
        EXPECT_EQ(store.get("stars"), std::nullopt);
        store.set("stars", number(1));
        store.flush();
        EXPECT_EQ(JsonStore(file).get("stars"), number(1));
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(keptAs(i))));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Compared outside the matcher, so that a mismatch prints the index and not megabytes of
        // text.
        EXPECT_TRUE(folder.read(keptAs(i)) == damaged[i]) << i;
    }
}

TEST_F(JsonStoreTest, AnUnreadableFileThatCannotBeMovedIsNotOverwritten)
{
    // The name leaves room for the temporary file's ending, ".tmp-" and six letters, but not for ".unreadable-1".
    const std::string name(244, 's');
    // A file name may have 255 bytes on the usual Linux file systems. With 244 the temporary name
    // comes to 244 + 11 = 255 and fits, while the name to set the file aside comes to 244 + 13 =
    // 257 and does not. Writing would thus succeed, and only the store's own refusal keeps the old
    // file.
    folder.write(name, "{");
    JsonStore store(folder / name);
    RecordedAlerts alerts;
    const SaveLock lock(folder / name);
    const SaveFailureAlert alert(store, lock, alerts);
    store.set("stars", number(1));
    store.flush();
    EXPECT_EQ(folder.read(name), "{");
    EXPECT_THAT(debugLines.take(), Contains(HasSubstr("cannot be read, nor moved out of the way")));
    EXPECT_THAT(alerts.shown, ElementsAre(AllOf(StartsWith(SaveFailureAlert::TITLE + std::string(": ")),
                                                HasSubstr("cannot be read, nor moved out of the way"))));
}

TEST_F(JsonStoreTest, ADamagedSaveReachedThroughALinkIsSetAsideWhereTheLinkLeadsWhichThenLeadsToTheNewSave)
{
    // save.json -> elsewhere/link -> real.json
    fs::create_directories(folder / "elsewhere");
    folder.write("elsewhere/real.json", R"({"stars": 1,})");
    fs::create_symlink("real.json", folder / "elsewhere/link");
    fs::create_symlink("elsewhere/link", file);
    RecordedAlerts alerts;
    JsonStore store(file);
    const SaveLock lock(file);
    const SaveFailureAlert alert(store, lock, alerts);
    store.set("stars", number(2));
    store.flush();

    EXPECT_THAT(namesIn(folder / ""), ElementsAre("elsewhere", "save.json"));
    // Both the lock and the copy are named after the file at the end of the links and stand beside
    // it. Two games that reach the same save by different links so meet at the same lock.
    EXPECT_THAT(namesIn(folder / "elsewhere"),
                ElementsAre("link", "real.json", "real.json.lock", "real.json.unreadable-1"));
    EXPECT_EQ(fs::read_symlink(file), "elsewhere/link");
    EXPECT_EQ(fs::read_symlink(folder / "elsewhere/link"), "real.json");
    EXPECT_EQ(folder.read("elsewhere/real.json.unreadable-1"), R"({"stars": 1,})");
    EXPECT_EQ(JsonStore(file).get("stars"), number(2));
    EXPECT_THAT(alerts.shown,
                ElementsAre(AllOf(StartsWith(SaveFailureAlert::FRESH_START_TITLE + std::string(": ")),
                                  HasSubstr(file.string()), HasSubstr("elsewhere/real.json.unreadable-1"))));
}

TEST_F(JsonStoreTest, WhatIsNoFileThatCanBeReadIsLeftAsItIsAndNothingIsSavedThere)
{
    struct Case
    {
        const char* what;
        std::function<void(const fs::path& a_save)> make;
        const char* cause;
    };
    const Case cases[]{
        {"a folder",
         [](const fs::path& a_save) {
             fs::create_directory(a_save);
             std::ofstream(a_save / "note") << "{}";
         },
         "it is a folder, not a save"},
        {"a link to a folder",
         [](const fs::path& a_save) {
             fs::create_directory(a_save.parent_path() / "Documents");
             std::ofstream(a_save.parent_path() / "Documents" / "letter") << "Dear";
             fs::create_symlink("Documents", a_save);
         },
         "Documents, which is a folder, not a save"},
        {"a pipe", [](const fs::path& a_save) { mkfifo(a_save.c_str(), 0600); }, "it is a pipe, not a save"},
        {"a device",
         [](const fs::path& a_save) {
             // Root may make one of its own; anyone else's link to the system's is no danger to it.
             if (geteuid() != 0 || mknod(a_save.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 fs::create_symlink("/dev/null", a_save);
             }
         },
         "is a device, not a save"},
        {"links in a loop", [](const fs::path& a_save) { fs::create_symlink(a_save.filename(), a_save); },
         "its links lead nowhere: Too many levels of symbolic links"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const fs::path place = folder / std::to_string(i);
        fs::create_directory(place);
        cases[i].make(place / "save.json");
        // Taken after the obstacle is made and before the store is, because opening the store
        // could already change something.
        const Texts before = everythingIn(place);

        JsonStore store(place / "save.json");
        EXPECT_EQ(store.get("stars"), std::nullopt);
        store.set("stars", number(1));
        store.flush();
        // The second flush must add nothing: the debug line below is expected once for the whole
        // life of the store.
        store.flush();
        EXPECT_THAT(store.heldBack(), testing::Optional(HasSubstr(cases[i].cause)));
        EXPECT_EQ(everythingIn(place), before);
        EXPECT_THAT(debugLines.take(), ElementsAre(AllOf(HasSubstr(cases[i].cause), HasSubstr("left as it is"))));
    }
}

TEST_F(JsonStoreTest, ASaveThatCannotBeReadForLackOfPermissionIsNeitherSetAsideNorWrittenOver)
{
    folder.write("save.json", R"({"stars": 100})");
    makeUnreadable(file);
    const Texts before = everythingIn(folder / "");
    // For root the job runs in a forked child, where a failed expectation would be lost to the
    // test. It therefore gives its findings back as text, and the checks are made out here. The
    // store is made inside the job, so that it reads the file with the other user's rights.
    const std::string heldBack = asAnotherUser([this] {
        JsonStore store(file);
        store.set("stars", number(1));
        store.flush();
        // What was set has to stay readable in memory although it is not saved, so that the game
        // can be played on.
        return store.heldBack().value_or("") + (store.get("stars") == number(1) ? "" : ", and forgot what was set");
    });
    EXPECT_EQ(heldBack, "it cannot be read: Permission denied");
    EXPECT_EQ(everythingIn(folder / ""), before);
}

TEST_F(JsonStoreTest, AReplacedSaveKeepsItsModeAndSoDoesANewOneAfterADamagedOne)
{
    // The first text is sound and is replaced; the second has a comma too many and is set aside,
    // so that a new file is made. Both ways must end with the mode of the old file.
    for (const char* old : {R"({"stars": 1})", R"({"stars": 1,})"}) {
        // The last mode lets nobody write. The save succeeds even so, because a rename needs the
        // right to write in the folder, not in the file that it replaces.
        for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                     fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                     fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
            SCOPED_TRACE(old + std::to_string(static_cast<int>(mode)));
            folder.write("save.json", old);
            fs::permissions(file, mode);
            JsonStore store(file);
            store.set("stars", number(2));
            store.flush();
            EXPECT_EQ(fs::status(file).permissions(), mode);
            EXPECT_EQ(JsonStore(file).get("stars"), number(2));
            fs::remove(file);
            // Makes the next round start from the same names. After a sound file there is no such
            // copy, and removing what is not there is no error.
            fs::remove(folder / "save.json.unreadable-1");
        }
    }
    debugLines.take();
}

TEST_F(JsonStoreTest, WhatTheStoreWritesItReadsBackHoweverLargeAndWhatIsTooLargeIsToldSo)
{
    // As many keys as the game's own save and more, written without a space: indented, it would be larger still.
    constexpr int KEYS = 150'000;
    Json large = Json::object();
    for (int key = 1; key <= KEYS; ++key) {
        large["mission" + std::to_string(key) + "IsDone"] = true;
    }
    const std::string compact = large.dump();
    // Guards the test itself: with shorter keys it would still pass, but no longer show anything
    // about large saves.
    ASSERT_GT(compact.size(), 3'800'000U);
    folder.write("save.json", compact);
    {
        JsonStore store(file);
        store.set("stars", number(9999));
        store.flush();
    }
    EXPECT_LE(fs::file_size(file), JsonStore::MAX_FILE_BYTES);
    const JsonStore restarted(file);
    EXPECT_EQ(restarted.get("stars"), number(9999));
    EXPECT_EQ(restarted.get("mission" + std::to_string(KEYS) + "IsDone"), StoreValue(true));
    EXPECT_EQ(restarted.setAsideAs(), std::nullopt);
    EXPECT_THAT(debugLines.take(), IsEmpty());

    // What it could not write back with its own values in, it does not read.
    for (const std::size_t bytes : {JsonStore::MAX_FILE_BYTES - 1000, JsonStore::MAX_FILE_BYTES + 1000}) {
        SCOPED_TRACE(bytes);
        // The text around the padding takes 27 bytes. The first file so stays 973 bytes below
        // MAX_FILE_BYTES and is still refused, because the limit for the compact form applies too.
        const std::string text = R"({"stars": 7, "padding": ")" + std::string(bytes, 'x') + R"("})";
        folder.write("save.json", text);
        RecordedAlerts alerts;
        JsonStore store(file);
        const SaveLock lock(file);
        const SaveFailureAlert alert(store, lock, alerts);
        EXPECT_EQ(store.get("stars"), std::nullopt);
        // Nothing has been flushed yet. The alert tells at its creation what the store found when
        // it read the file, which is why it has to be made after the store.
        EXPECT_THAT(alerts.shown,
                    ElementsAre(AllOf(StartsWith(SaveFailureAlert::FRESH_START_TITLE + std::string(": ")),
                                      HasSubstr(" is too large: it takes " + std::to_string(text.size()) + " bytes"),
                                      HasSubstr("save.json.unreadable-1"))));
        fs::remove(folder / "save.json.unreadable-1");
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, ASaveNearTheLimitIsReadBackAsItWasWrittenOrRefusedAtTheStart)
{
    constexpr std::int64_t LIMIT = JsonStore::MAX_COMPACT_BYTES;
    // The game's keys and thousands of others, each a long text, that take this many bytes without a space.
    const auto valuesOfSize = [](std::int64_t a_bytes) {
        constexpr int TEXT_LENGTH = 400;
        Json values = {{"stars", 400}, {"isTutorialCompleted", true}, {"padding", ""}};
        // A key and its text take 411 bytes and the digits of the number, with quotes, colon and
        // comma. Counting 420 for each leaves room, so that the padding below never gets a
        // negative length.
        for (int key = 0; key < a_bytes / (TEXT_LENGTH + 20); ++key) {
            values["other" + std::to_string(key)] = std::string(TEXT_LENGTH, 'x');
        }
        // The size is measured with the padding still empty, its quotes included, so each letter
        // then adds exactly one byte and the compact text has a_bytes in the end.
        values["padding"] = std::string(a_bytes - static_cast<std::int64_t>(values.dump().size()), 'y');
        return values;
    };
    struct Case
    {
        const char* what;
        std::int64_t bytes;
        int indent;
        /// Of the game's own values, that the flush adds.
        std::size_t grownBy;
        bool isRead;
        // A save refused at the start is set aside, and the new one begins empty. That is why the
        // cases just over the limit can be written although they are not read.
        bool isWritten;
    };
    const Case cases[]{
        {"compact, just under", LIMIT - 200, -1, 100, true, true},
        // Stars of four digits for three, and the list, take 14 bytes and its text.
        {"compact, at the limit once the game's values are in", LIMIT - 200, -1, 186, true, true},
        {"compact, a byte past it once the game's values are in", LIMIT - 200, -1, 187, true, false},
        {"compact, just over", LIMIT + 1, -1, 100, false, true},
        {"indented, just under", LIMIT - 200, 2, 100, true, true},
        {"indented, just over", LIMIT + 1, 2, 100, false, true},
    };
    for (const auto& [what, bytes, indent, grownBy, isRead, isWritten] : cases) {
        SCOPED_TRACE(what);
        const Json values = valuesOfSize(bytes);
        folder.write("save.json", values.dump(indent));
        {
            JsonStore store(file);
            EXPECT_EQ(store.get("stars"), isRead ? std::optional(number(400)) : std::nullopt);
            EXPECT_EQ(store.setAsideAs().has_value(), !isRead);
            const FailedFlushes failures(store);
            store.set("stars", number(9999));
            // With 186 letters the flush adds 14 + 186 = 200 bytes to a save that is 200 below the
            // limit, which lands on it exactly and is written. With 187 it is one byte past and
            // refused.
            store.set("grown", Texts{std::string(grownBy, 'z')});
            store.flush();
            EXPECT_EQ(failures.causes, isWritten ? Texts{} : Texts{"the save has grown too large to be read back"});
        }
        const JsonStore restarted(file);
        EXPECT_EQ(restarted.setAsideAs(), std::nullopt) << "what was written is read back";
        // After a refused flush the old file has to be there untouched, with its 400 stars. After
        // a file set aside the new one holds 9999 like any other.
        EXPECT_EQ(restarted.get("stars"), number(isWritten ? 9999 : 400));
        EXPECT_EQ(Json::parse(folder.read("save.json"), nullptr, false).contains("other7"), isRead)
            << "the other keys are kept";
        fs::remove(file);
        fs::remove(folder / "save.json.unreadable-1");
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, ASavePutInPlaceByAnotherProgramIsKeptBesideItAndThePlayerIsToldWhere)
{
    const std::string other = R"({"stars": 9999, "minutesPlayedTotal": 777})";
    struct Case
    {
        const char* what;
        bool isFileThereAtTheStart;
        bool isSavedFirst;
        // Called between the store's reading or saving and its next flush, which is when another
        // program would do it.
        std::function<void(const TemporaryFolder& a_folder)> putInPlace;
        bool isKept;
    };
    // Puts a different file under the name, whereas copyOver writes by the name itself. The store
    // has to notice both.
    const auto renameOver = [](const TemporaryFolder& a_folder, const std::string& a_text) {
        a_folder.write("backup", a_text);
        fs::rename(a_folder / "backup", a_folder / "save.json");
    };
    const auto copyOver = [&](const TemporaryFolder& a_folder) { a_folder.write("save.json", other); };
    const Case cases[]{
        {"renamed over what was read", true, false,
         [&](const TemporaryFolder& a_folder) { renameOver(a_folder, other); }, true},
        {"renamed over what was saved", true, true,
         [&](const TemporaryFolder& a_folder) { renameOver(a_folder, other); }, true},
        {"copied over what was read", true, false, copyOver, true},
        {"copied over what was saved", true, true, copyOver, true},
        {"put where there was none", false, false, copyOver, true},
        {"the same put back", true, true,
         [&](const TemporaryFolder& a_folder) { renameOver(a_folder, a_folder.read("save.json")); }, false},
    };
    for (const auto& [what, isFileThereAtTheStart, isSavedFirst, putInPlace, isKept] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder place;
        const fs::path save = place / "save.json";
        if (isFileThereAtTheStart) {
            place.write("save.json", R"({"stars": 400})");
        }
        RecordedAlerts alerts;
        JsonStore store(save);
        const SaveLock lock(save);
        const SaveFailureAlert alert(store, lock, alerts);
        store.set("minutesPlayedTotal", number(100));
        if (isSavedFirst) {
            store.flush();
        }
        putInPlace(place);
        store.set("stars", number(401));
        store.flush();
        // By now the file is the store's own again. A second flush must neither keep another copy
        // nor tell the player once more.
        store.flush();

        EXPECT_EQ(JsonStore(save).get("stars"), number(401));
        // Where nothing was kept, reading the missing copy gives an empty text.
        EXPECT_EQ(place.read("save.json.other-1"), isKept ? other : "");
        const Texts told{SaveFailureAlert::KEPT_TITLE +
                         std::string(": While you played, another program put a save "
                                     "of its own in place of yours in ") +
                         save.string() + ". That save is kept as " + save.string() +
                         ".other-1, and your progress is saved as usual."};
        EXPECT_EQ(alerts.shown, isKept ? told : Texts{});
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, ASaveChangedInPlaceWithItsTimePutBackIsKeptLikeAnyOther)
{
    // What the writer gives is the file as it stands once it has its name, which so never looks changed.
    const FileIdentity written = AtomicWriter().replace(file, "{}");
    EXPECT_EQ(written, identityOf(file));
    JsonStore store(file);
    std::vector<fs::path> told;
    const Subscription others = store.otherFileKept.listen([&](const fs::path& a_keptAs) { told.push_back(a_keptAs); });
    store.set("stars", number(400));
    store.flush();
    std::string other = folder.read("save.json");
    // Three digits are replaced by three, so the size stays the same, and the time of the last
    // change is put back below. Neither of these can tell the store that the file is no longer its
    // own.
    other.replace(other.find("400"), 3, "999");
    const fs::file_time_type modified = fs::last_write_time(file);
    // As "dd conv=notrunc" writes over it, and "touch -d" puts its time back.
    std::ofstream(file, std::ios::in | std::ios::out | std::ios::binary) << other;
    fs::last_write_time(file, modified);
    store.set("stars", number(401));
    store.flush();

    EXPECT_EQ(folder.read("save.json.other-1"), other);
    EXPECT_EQ(JsonStore(file).get("stars"), number(401));
    EXPECT_THAT(told, ElementsAre(file.string() + ".other-1"));
    debugLines.take();
}

TEST_F(JsonStoreTest, ASavePutInPlaceThatCannotBeKeptIsNotWrittenOver)
{
    folder.write("save.json", R"({"stars": 400})");
    JsonStore store(file);
    store.flush();
    folder.write("save.json", R"({"stars": 9999})");
    makeUnreadable(file);
    if (geteuid() == 0) {
        // The folder is given to the user that the child becomes, so that it can write there. The
        // file stays closed to it, and being unable to read is then the one thing that stops the
        // save.
        ASSERT_EQ(chown((folder / "").c_str(), 65534, 65534), 0);
    }
    const std::string cause = asAnotherUser([&] {
        std::string told;
        const Subscription failures = store.flushFailed.listen([&](const std::string& a_cause) { told = a_cause; });
        // The store was made and flushed before by the user who runs the test, and so knows the
        // file as it was. Only this flush meets the changed one, which it may not read and so
        // cannot copy. It has to give up instead of replacing it.
        store.flush();
        return told;
    });
    EXPECT_EQ(cause, "another save was put in its place, and it cannot be read: Permission denied, so that it cannot "
                     "be kept");
    // Opens the file again for the test, which for anyone but root had closed it to itself.
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(folder.read("save.json"), R"({"stars": 9999})");
    debugLines.take();
}

TEST_F(JsonStoreTest, AFolderThatHasGoneIsMadeAgainAsAtAFirstStart)
{
    const fs::path save = folder / "data" / "plinkett" / "save.json";
    fs::create_directories(save.parent_path());
    JsonStore store(save);
    const FailedFlushes failures(store);
    fs::remove_all(folder / "data");
    store.set("stars", number(5));
    store.flush();
    EXPECT_EQ(JsonStore(save).get("stars"), number(5));
    EXPECT_THAT(failures.causes, IsEmpty());
    // Both levels were removed, and each of them must come back with access for its owner alone,
    // not with whatever the process would give a new folder by default.
    for (const fs::path& made : {folder / "data", folder / "data" / "plinkett"}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
    EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr("made again")));
}

TEST_F(JsonStoreTest, AFolderOnTheWayThatCannotBeEnteredIsToldWithItsOwnerAndHowToOpenItAgain)
{
    const fs::path data = folder / "plinkett";
    const fs::path save = data / "save.json";
    // Whether there is a save inside cannot be seen from outside the closed folder, so both rounds
    // expect the same text.
    for (const bool hasSave : {false, true}) {
        SCOPED_TRACE(hasSave ? "with a save" : "without one");
        fs::create_directory(data);
        if (hasSave) {
            folder.write("plinkett/save.json", R"({"stars": 7})");
        }
        // As a start under sudo leaves it for the player; for anyone else, a folder closed to its owner.
        makeUnreadable(data);
        const std::string expected =
            geteuid() == 0
                ? "the folder " + data.string() +
                      " belongs to root, and you may not enter it. To give it back to you, run \"sudo chown "
                      "-R nobody " +
                      data.string() + "\" in a terminal"
                : "you have closed the folder " + data.string() + " to yourself. To open it again, run \"chmod u+rwx " +
                      data.string() + "\" in a terminal";
        const std::string told = asAnotherUser([&] {
            // The lock is taken first and handed to the store. It fails for the same reason as the
            // reading, but the expected text has no part about the lock: the player should not be
            // told one cause twice.
            SaveLock lock(save);
            JsonStore store(save, lock);
            store.flush();
            return store.heldBack().value_or("not held back") +
                   (lock.failure() ? "; the lock: " + *lock.failure() : "");
        });
        EXPECT_EQ(told, expected);
        // The folder has to be opened again before the save in it can be read and the folder
        // removed.
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(folder.read("plinkett/save.json"), hasSave ? R"({"stars": 7})" : "");
        fs::remove_all(data);
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, RefusedValuesAreToldWithTheNameOfTheKeptCopy)
{
    folder.write("save.json", R"({"isTutorialCompleted": "yes", "stars": 5, "level": [2]})");
    RecordedAlerts alerts;
    JsonStore store(file);
    const SaveLock lock(file);
    const SaveFailureAlert alert(store, lock, alerts);
    store.refuse("isTutorialCompleted");
    store.refuse("level");
    store.flush();
    // One alert names both refused keys with the values found, and the second flush adds no other.
    // The sound value of stars is not mentioned.
    store.flush();
    EXPECT_THAT(
        alerts.shown,
        ElementsAre(SaveFailureAlert::KEPT_TITLE + std::string(": Your save in ") + file.string() +
                    R"( holds values that the game cannot use: "isTutorialCompleted" ("yes"), "level" ([2]). )" +
                    "They take their defaults, and the save as it was is kept as " + file.string() + ".kept-1."));
    debugLines.take();
}

TEST_F(JsonStoreTest, ASaveIsWrittenWhereTheFileSystemKeepsNoModesAndOnAnyOtherErrorIsNot)
{
    // The first three errors are taken to mean that modes are not kept there, and the save goes on
    // without one. EIO is a real failure of the disk and must stop it.
    const std::pair<int, bool> cases[]{{ENOSYS, true}, {EPERM, true}, {EOPNOTSUPP, true}, {EIO, false}};
    for (const auto& [error, isWritten] : cases) {
        SCOPED_TRACE(std::strerror(error));
        folder.write("save.json", R"({"stars": 1})");
        JsonStore store(file, std::make_unique<ModelessWriter>(error));
        const FailedFlushes failures(store);
        store.set("stars", number(2));
        store.flush();
        store.set("stars", number(3));
        store.flush();
        EXPECT_EQ(JsonStore(file).get("stars"), number(isWritten ? 3 : 1));
        // Each flush that fails reports its cause, so two flushes give two. Telling the player
        // only once is left to the alert.
        EXPECT_EQ(failures.causes, isWritten ? Texts{} : Texts(2, std::strerror(EIO)));
        // A writer that gives up must also remove its temporary file.
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json"));
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, AFailureAtAnyStepIsReportedLeavesAWholeFileAndIsMadeUpFor)
{
    // The place in this list is the number of the call that fails. Writing stands here twice
    // because the text goes out in pieces of ten bytes, so a change in the length of the save or
    // in the order of the calls shifts the names that follow.
    const Texts steps{"opening the folder", "creating",          "writing", "writing", "syncing", "closing",
                      "renaming",           "syncing the folder"};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(steps[step]);
        folder.write("save.json", R"({"stars": 1})");
        JsonStore store(file, std::make_unique<FailingWriter>(step));
        const FailedFlushes failures(store);
        store.set("stars", number(2));
        store.flush();
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(steps[step] + ": No space left")));
        EXPECT_THAT(failures.causes, ElementsAre("No space left on device"));
        // Up to the renaming the old save is still in place. When only the syncing of the folder
        // fails, the new file already has its name, so the flush is reported as failed and yet the
        // file holds 2.
        EXPECT_EQ(JsonStore(file).get("stars"), number(step + 1 < steps.size() ? 1 : 2));
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json"));

        std::size_t othersKept = 0;
        const Subscription others = store.otherFileKept.listen([&](const fs::path&) { ++othersKept; });
        // The failing call is used up, so this flush goes through and makes up for the first.
        store.flush();
        EXPECT_EQ(JsonStore(file).get("stars"), number(2));
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json")) << "what it wrote is its own";
        // Matters for the last step, where the file was replaced by a flush that then failed. The
        // store must know that file as its own and not keep it as another program's.
        EXPECT_EQ(othersKept, 0U);
        EXPECT_THAT(debugLines.take(), IsEmpty());
    }
}

TEST_F(JsonStoreTest, ThePlayerIsToldOnceASessionThatTheProgressCannotBeSaved)
{
    // Where the data folder would be made again, a file stands.
    folder.write("file", "");
    const std::pair<fs::path, std::string> cases[]{
        {folder / "file" / "save.json", "Not a directory"},
        {"", "there is no data folder"},
    };
    for (const auto& [place, cause] : cases) {
        SCOPED_TRACE(place);
        RecordedAlerts alerts;
        JsonStore store(place);
        const SaveLock lock(place);
        const SaveFailureAlert alert(store, lock, alerts);
        // Both flushes fail and leave a debug line each, while the alert is shown for the first
        // alone.
        store.flush();
        store.flush();
        EXPECT_THAT(alerts.shown, ElementsAre(AllOf(StartsWith("Plinkett cannot save: "), HasSubstr(place.string()),
                                                    HasSubstr(cause))));
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(cause), HasSubstr(cause))) << "it tries at every save";
    }
}

TEST_F(JsonStoreTest, AtTheStartThePlayerIsToldOfASaveLeftAsItIsOrOfALockThatCannotBeHad)
{
    struct Case
    {
        const char* what;
        const char* inTheWay;
        Texts shown;
    };
    const Case cases[]{
        {"a save left as it is",
         "save.json",
         {"Plinkett cannot save: Your save in " + file.string() +
          " cannot be used: it is a folder, not a save.\n\nIt is left as it is, and nothing is saved until the game is "
          "started again. You can play, but what you win now is lost when the game ends."}},
        {"a lock that cannot be had",
         "save.json.lock",
         {"Plinkett cannot lock the save: The lock " + file.string() +
          ".lock cannot be had: Is a directory.\n\nAnother game started on the same save would not be stopped, and "
          "the last one to end would undo what the others saved. Play one game at a time."}},
    };
    for (const auto& [what, inTheWay, shown] : cases) {
        SCOPED_TRACE(what);
        // A folder at the place of the save or of the lock is an obstacle for root too, whom
        // missing rights would not stop.
        fs::create_directory(folder / inTheWay);
        RecordedAlerts alerts;
        SaveLock lock(file);
        JsonStore store(file, lock);
        const SaveFailureAlert alert(store, lock, alerts);
        store.flush();
        store.flush();
        EXPECT_EQ(alerts.shown, shown) << "once, and no more";
        // Clears the way for the next case. With only the lock in the way the flushes do write a
        // save, which is removed as well.
        fs::remove_all(folder / inTheWay);
        fs::remove(file);
        debugLines.take();
    }
}

TEST_F(JsonStoreTest, OnlyOurOwnLeftoversBesideTheSaveAreRemovedAndOnlyByTheGameThatHoldsTheLock)
{
    // save.json -> elsewhere/real.json
    fs::create_directories(folder / "elsewhere");
    folder.write("elsewhere/real.json", R"({"stars": 1})");
    fs::create_symlink("elsewhere/real.json", file);
    folder.write("victim", "precious");
    const Texts leftovers{"real.json.tmp-a1b2c3", "real.json.tmp-zzzzzz"};
    // Each differs from our own temporary names in one point: five or seven characters, capitals,
    // a dot, no ending, or the name of another file. The last two have the right form, but are
    // turned into a link and a folder below.
    const Texts others{"real.json.tmp-a1b2c",   "real.json.tmp-a1b2c34", "real.json.tmp-A1B2C3",
                       "real.json.tmp-a1b2.3",  "real.json.tmp",         "areal.json.tmp-a1b2c3",
                       "other.json.tmp-a1b2c3", "real.json.tmp-link00",  "real.json.tmp-folder"};
    const auto plant = [&] {
        for (const std::string& name : leftovers) {
            folder.write("elsewhere/" + name, "{");
        }
        for (const std::string& name : others) {
            folder.write("elsewhere/" + name, "{");
        }
        fs::remove(folder / "elsewhere/real.json.tmp-link00");
        // Removing by name must not reach through this link, nor empty the folder that is made
        // next.
        fs::create_symlink(folder / "victim", folder / "elsewhere/real.json.tmp-link00");
        fs::remove(folder / "elsewhere/real.json.tmp-folder");
        fs::create_directory(folder / "elsewhere/real.json.tmp-folder");
    };
    plant();
    // Where the lock cannot be had, another game may be in the middle of a save.
    fs::create_directory(folder / "elsewhere/real.json.lock");
    const Texts planted = namesIn(folder / "elsewhere");
    {
        SaveLock lock(file);
        const JsonStore store(file, lock);
        // Without the lock the store removes nothing, not even names that are surely its own.
        EXPECT_EQ(namesIn(folder / "elsewhere"), planted);
    }
    fs::remove(folder / "elsewhere/real.json.lock");
    {
        // The lock must be held before the store is made, as the leftovers are removed while the
        // store is being opened.
        SaveLock lock(file);
        const JsonStore store(file, lock);
        EXPECT_EQ(store.get("stars"), number(1));
    }
    Texts left = others;
    // The lock's own file stays behind after the game has ended.
    left.insert(left.end(), {"real.json", "real.json.lock"});
    std::ranges::sort(left);
    EXPECT_EQ(namesIn(folder / "elsewhere"), left);
    EXPECT_EQ(folder.read("victim"), "precious");
    EXPECT_TRUE(fs::is_directory(folder / "elsewhere/real.json.tmp-folder"));
    debugLines.take();
}

/// Plants a link to a victim at the first temporary name that it is asked to create, just before that.
class PlantingWriter : public FailingWriter
{
public:
    PlantingWriter(int a_failingCall, fs::path a_victim) : FailingWriter(a_failingCall), _victim(std::move(a_victim)) {}

protected:
    int open(const char* a_path, int a_flags) override
    {
        // The folder is opened without O_CREAT and passes by. Planting comes before the count, so
        // the link is there even when this very call is the one to fail.
        if ((a_flags & O_CREAT) != 0 && !std::exchange(_hasPlanted, true)) {
            fs::create_symlink(_victim, a_path);
        }
        return FailingWriter::open(a_path, a_flags);
    }

private:
    fs::path _victim;
    bool _hasPlanted = false;
};

TEST_F(JsonStoreTest, LinksAreFollowedToTheFileWhichIsReplacedBesideItAndNothingAtATemporaryNameIsTouched)
{
    // save.json -> elsewhere/link -> elsewhere/real.json
    fs::create_directories(folder / "elsewhere");
    folder.write("victim", "precious");
    folder.write("elsewhere/real.json", R"({"stars": 1})");
    fs::create_symlink(folder / "elsewhere/real.json", folder / "elsewhere/link");
    fs::create_symlink("elsewhere/link", file);
    fs::create_symlink(folder / "victim", folder / "save.json.tmp");
    const auto isUnharmed = [this] {
        EXPECT_EQ(folder.read("victim"), "precious");
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("elsewhere", "save.json", "save.json.tmp", "victim"));
        EXPECT_TRUE(fs::is_symlink(file));
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "elsewhere")) {
            const std::string name = entry.path().filename();
            if (name != "link" && name != "real.json") {
                // Links planted in earlier rounds pile up, since each round has a new writer that
                // plants another. A regular file under such a name would be a temporary file that
                // the store forgot to remove.
                EXPECT_TRUE(name.starts_with("real.json.tmp") && entry.is_symlink()) << name << " is left over";
            }
        }
    };

    // Failing at each step in turn, and last at none.
    constexpr int STEPS = 9;
    for (int step = 0; step <= STEPS; ++step) {
        SCOPED_TRACE(step);
        JsonStore store(file, std::make_unique<PlantingWriter>(step, folder / "victim"));
        const std::optional<StoreValue> before = store.get("stars");
        store.set("stars", number(step + 2));
        store.flush();
        isUnharmed();
        const std::optional<StoreValue> after = JsonStore(folder / "elsewhere/real.json").get("stars");
        // A failed flush may leave the old value or, if it failed after the renaming, the new one,
        // but nothing else. Asking for the old value in every case would be wrong for the last
        // step.
        EXPECT_TRUE(after == before || after == number(step + 2));
        EXPECT_EQ(debugLines.take().size(), step < STEPS ? 1U : 0U);
    }
    EXPECT_EQ(JsonStore(folder / "elsewhere/real.json").get("stars"), number(STEPS + 2));
}

TEST_F(JsonStoreTest, ALinkToAFileNotYetThereIsWhereTheFirstSaveGoes)
{
    fs::create_symlink("new.json", file);
    JsonStore store(file);
    store.set("stars", number(3));
    store.flush();
    // The link itself must survive. A rename onto save.json would have replaced it with a file and
    // left new.json missing.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(JsonStore(folder / "new.json").get("stars"), number(3));
    EXPECT_THAT(debugLines.take(), IsEmpty());
}

TEST_F(JsonStoreTest, AFileWithARefusedValueIsKeptAsItWasBeforeTheFirstFlush)
{
    const std::string original = R"({"isTutorialCompleted": "yes", "stars": 5})";
    folder.write("save.json", original);
    {
        JsonStore store(file);
        // The file has no such key, so nothing in it would be lost by saving, and no copy is due.
        store.refuse("neverStored");
        store.set("stars", number(6));
        store.flush();
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json")) << "nothing was refused that the file holds";
        EXPECT_THAT(debugLines.take(), IsEmpty());
    }

    folder.write("save.json", original);
    // The first flush cannot keep it, and so leaves it alone.
    JsonStore store(file, std::make_unique<FailingWriter>(0));
    store.refuse("isTutorialCompleted");
    EXPECT_THAT(debugLines.take(), ElementsAre(AllOf(HasSubstr(R"("isTutorialCompleted")"), HasSubstr(R"("yes")"),
                                                     HasSubstr("takes its default"))));
    store.set("isTutorialCompleted", false);
    // The very first call of the writer fails here. The copy has to be complete before the save
    // may be replaced, so without a copy the original stays.
    store.flush();
    EXPECT_EQ(folder.read("save.json"), original);
    // The refusal is still remembered after the failure, so this flush first makes the copy and
    // then saves.
    store.flush();
    EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr("Cannot save"), HasSubstr("save.json.kept-1")));
    EXPECT_EQ(folder.read("save.json.kept-1"), original);
    EXPECT_EQ(JsonStore(file).get("isTutorialCompleted"), StoreValue(false));

    // From then on the file is the store's own.
    store.refuse("stars");
    store.flush();
    EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json", "save.json.kept-1"));
}

TEST_F(JsonStoreTest, AFileWithARefusedValueIsKeptOnceHoweverOftenItIsFound)
{
    const std::string first = R"({"isTutorialCompleted": "yes", "stars": 5})";
    const std::string second = R"({"isTutorialCompleted": "no", "stars": 5})";
    // The fourth round meets a text that was kept two copies ago, so comparing with the latest
    // copy alone would make a third one.
    for (const std::string& original : {first, first, second, first, second}) {
        folder.write("save.json", original);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        JsonStore store(file);
        store.refuse("isTutorialCompleted");
        store.flush();
    }
    EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json", "save.json.kept-1", "save.json.kept-2"));
    EXPECT_EQ(folder.read("save.json.kept-1"), first);
    EXPECT_EQ(folder.read("save.json.kept-2"), second);
    EXPECT_EQ(fs::status(folder / "save.json.kept-1").permissions(), fs::status(file).permissions());
    debugLines.take();
}

constexpr int KEY_COUNT = 170;

// Gives every key the same number, so that a file mixed from two saves would show itself by keys
// that differ.
void saveGeneration(Store& a_store, std::int64_t a_generation)
{
    for (int key = 0; key < KEY_COUNT; ++key) {
        a_store.set("key" + std::to_string(key), a_generation);
    }
    a_store.flush();
}

/// Writes each generation to the pipe once it is saved.
[[noreturn]] void saveUntilKilled(const fs::path& a_file, std::int64_t a_generation, int a_pipe)
{
    JsonStore store(a_file);
    do {
        saveGeneration(store, ++a_generation);
    } while (write(a_pipe, &a_generation, sizeof a_generation) > 0);
    // Leaves without running destructors or exit handlers. The child has a copy of the fixture,
    // and cleaning up after it would delete the folder that the parent still uses.
    _exit(1);
}

TEST_F(JsonStoreTest, AKillAtAnyMomentLeavesTheOldSaveOrTheNewOne)
{
    std::mt19937 random(1);
    // Carried from round to round, so that each child goes on counting from the last number
    // reported.
    std::int64_t generation = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(reports[0]);
            saveUntilKilled(file, generation, reports[1]);
        }
        // The parent must give up its own writing end, or reading would never come to an end after
        // the child has died.
        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &generation, sizeof generation) > 0; };
        // Waits for the first complete save, so that there is a file to look at however early the
        // kill comes.
        ASSERT_TRUE(readReport());
        // Up to 10 ms, from a fixed seed. The waits repeat from run to run, but the moment of the
        // kill within a save still depends on the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Reports can still be in the pipe after the kill. Reading to its end leaves the last one
        // in generation; the check below would otherwise compare with an older save.
        while (readReport()) {
        }
        close(reports[0]);

        const JsonStore store(file);
        const std::optional<StoreValue> found = store.get("key0");
        // If 7 was the last report, the file holds 7, or 8 if the child was killed after the
        // renaming and before its report.
        ASSERT_TRUE(found == number(generation) || found == number(generation + 1)) << "round " << round;
        for (int key = 1; key < KEY_COUNT; ++key) {
            ASSERT_EQ(store.get("key" + std::to_string(key)), found) << "round " << round;
        }
    }
}

} // namespace

} // namespace plinkett
