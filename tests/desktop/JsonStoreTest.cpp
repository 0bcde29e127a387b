#include "desktop/storage/JsonStore.h"

#include "desktop/DebugLines.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>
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
    int open(const char* a_path, int a_flags) override { return fails() ? -1 : AtomicWriter::open(a_path, a_flags); }
    int sync(int a_file) override { return fails() ? -1 : AtomicWriter::sync(a_file); }
    int close(int a_file) override { return AtomicWriter::close(a_file) < 0 || fails() ? -1 : 0; }
    int rename(const char* a_from, const char* a_to) override
    {
        return fails() ? -1 : AtomicWriter::rename(a_from, a_to);
    }
    ssize_t write(int a_file, std::string_view a_bytes) override
    {
        return fails() ? -1 : AtomicWriter::write(a_file, a_bytes.substr(0, 10));
    }

private:
    bool fails()
    {
        errno = ENOSPC;
        return _callsLeft-- == 0;
    }

    int _callsLeft;
};

class JsonStoreTest : public testing::Test
{
public:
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
    folder.write("save.json", beyondDoubles + foreign.dump().substr(1));
    JsonStore store(file);
    foreign["overflowing"] = foreign["long"] = nullptr;
    for (const auto& entry : foreign.items()) {
        EXPECT_EQ(store.get(entry.key()), std::nullopt) << entry.key();
    }
    EXPECT_EQ(store.get("level"), number(4));
    store.set("stars", number(3));
    store.flush();
    foreign["stars"] = 3;
    foreign["level"] = 4;
    EXPECT_EQ(Json::parse(folder.read("save.json")), foreign);
}

TEST_F(JsonStoreTest, EachUnreadableFileIsKeptUnderANameOfItsOwn)
{
    const Texts damaged{"",
                        R"({"stars": 75)",
                        R"({"stars": 75} trailing)",
                        R"([{"stars": 75}])",
                        "75",
                        std::string(4096, '\0'),
                        "{\"stars\": 75, \"\xff\xfe\": 1}",
                        R"({"stars": 75, "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                        R"({"stars": 75})" + std::string(5'000'000, ' ')};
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
        EXPECT_TRUE(folder.read(keptAs(i)) == damaged[i]) << i;
    }
}

TEST_F(JsonStoreTest, AnUnreadableFileThatCannotBeMovedIsNotOverwritten)
{
    // The name leaves room for the temporary file's ending, but not for the longer one.
    const std::string name(250, 's');
    folder.write(name, "{");
    JsonStore(folder / name).flush();
    EXPECT_EQ(folder.read(name), "{");
}

TEST_F(JsonStoreTest, AFailureAtAnyStepIsReportedLeavesAWholeFileAndIsMadeUpFor)
{
    const Texts steps{"opening the folder", "creating",          "writing", "writing", "syncing", "closing",
                      "renaming",           "syncing the folder"};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(steps[step]);
        folder.write("save.json", R"({"stars": 1})");
        JsonStore store(file, std::make_unique<FailingWriter>(step));
        store.set("stars", number(2));
        store.flush();
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(steps[step] + ": No space left")));
        EXPECT_EQ(JsonStore(file).get("stars"), number(step + 1 < steps.size() ? 1 : 2));
        EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));

        store.flush();
        EXPECT_EQ(JsonStore(file).get("stars"), number(2));
    }
}

constexpr int KEY_COUNT = 170;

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
    _exit(1);
}

TEST_F(JsonStoreTest, AKillAtAnyMomentLeavesTheOldSaveOrTheNewOne)
{
    std::mt19937 random(1);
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
        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &generation, sizeof generation) > 0; };
        ASSERT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (readReport()) {
        }
        close(reports[0]);

        const JsonStore store(file);
        const std::optional<StoreValue> found = store.get("key0");
        ASSERT_TRUE(found == number(generation) || found == number(generation + 1)) << "round " << round;
        for (int key = 1; key < KEY_COUNT; ++key) {
            ASSERT_EQ(store.get("key" + std::to_string(key)), found) << "round " << round;
        }
    }
}

} // namespace

} // namespace plinkett
