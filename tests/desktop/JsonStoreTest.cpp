#include "desktop/storage/JsonStore.h"

#include "desktop/DebugLines.h"
#include "desktop/storage/SaveFailureAlert.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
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

struct RecordedAlerts : Alerts
{
    Texts shown; ///< "title: message"

    void show(std::string_view a_message, std::optional<std::string_view> a_title) override
    {
        shown.push_back(std::string(a_title.value_or("")) + ": " + std::string(a_message));
    }
};

/// Sorted, of what a folder holds.
Texts namesIn(const fs::path& a_folder)
{
    Texts names;
    for (const fs::directory_entry& entry : fs::directory_iterator(a_folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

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

TEST_F(JsonStoreTest, AWholeNumberReadsAsThatNumberHoweverItIsSpelt)
{
    struct Case
    {
        const char* spelling;
        std::optional<StoreValue> read;
    };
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
    // The name leaves room for the temporary file's ending, ".tmp-" and six letters, but not for ".unreadable-1".
    const std::string name(244, 's');
    folder.write(name, "{");
    JsonStore store(folder / name);
    store.set("stars", number(1));
    store.flush();
    EXPECT_EQ(folder.read(name), "{");
    EXPECT_THAT(debugLines.take(), Contains(HasSubstr("cannot be read, nor moved out of the way")));
}

TEST_F(JsonStoreTest, AFailureAtAnyStepIsReportedLeavesAWholeFileAndIsMadeUpFor)
{
    const Texts steps{"opening the folder", "creating",          "writing", "writing", "syncing", "closing",
                      "renaming",           "syncing the folder"};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(steps[step]);
        folder.write("save.json", R"({"stars": 1})");
        JsonStore store(file, std::make_unique<FailingWriter>(step));
        Texts causes;
        const Subscription failures =
            store.flushFailed.listen([&](const std::string& a_cause) { causes.push_back(a_cause); });
        store.set("stars", number(2));
        store.flush();
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(steps[step] + ": No space left")));
        EXPECT_THAT(causes, ElementsAre("No space left on device"));
        EXPECT_EQ(JsonStore(file).get("stars"), number(step + 1 < steps.size() ? 1 : 2));
        EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json"));

        store.flush();
        EXPECT_EQ(JsonStore(file).get("stars"), number(2));
    }
}

TEST_F(JsonStoreTest, ThePlayerIsToldOnceASessionThatTheProgressCannotBeSaved)
{
    const std::pair<fs::path, std::string> cases[]{
        {folder / "gone" / "save.json", "No such file or directory"},
        {"", "there is no data folder"},
    };
    for (const auto& [place, cause] : cases) {
        SCOPED_TRACE(place);
        RecordedAlerts alerts;
        JsonStore store(place);
        const SaveFailureAlert alert(store, alerts);
        store.flush();
        store.flush();
        EXPECT_THAT(alerts.shown, ElementsAre(AllOf(StartsWith("Plinkett cannot save: "), HasSubstr(place.string()),
                                                    HasSubstr(cause))));
        EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr(cause), HasSubstr(cause))) << "it tries at every save";
    }
}

/// Plants a link to a victim at the first temporary name that it is asked to create, just before that.
class PlantingWriter : public FailingWriter
{
public:
    PlantingWriter(int a_failingCall, fs::path a_victim) : FailingWriter(a_failingCall), _victim(std::move(a_victim)) {}

protected:
    int open(const char* a_path, int a_flags) override
    {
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
    store.flush();
    EXPECT_EQ(folder.read("save.json"), original);
    store.flush();
    EXPECT_THAT(debugLines.take(), ElementsAre(HasSubstr("Cannot save"), HasSubstr("save.json.kept-1")));
    EXPECT_EQ(folder.read("save.json.kept-1"), original);
    EXPECT_EQ(JsonStore(file).get("isTutorialCompleted"), StoreValue(false));

    // From then on the file is the store's own.
    store.refuse("stars");
    store.flush();
    EXPECT_THAT(namesIn(folder / ""), ElementsAre("save.json", "save.json.kept-1"));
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
