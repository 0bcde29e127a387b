// Feeds damaged copies of real files to their readers. Each must give a clear error or something that can be used;
// the sanitizers and the time limit catch the rest. PLINKETT_MUTATIONS sets the number of seeds, for a longer hunt.

#include "desktop/DebugLines.h"
#include "desktop/storage/JsonStore.h"
#include "engine/core/AppScope.h"
#include "engine/text/TextField.h"
#include "engine/texture/TextureAtlas.h"
#include "levelEditor/TMXparser.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "support/AssetTexts.h"
#include "support/BlankSceneTest.h"
#include "support/TemporaryFolder.h"

#include <zlib.h>

#include <random>

namespace plinkett {
namespace {

using Random = std::mt19937;

// Read again at each loop check. A value that does not start with a number makes std::stoul throw,
// which fails the test.
unsigned seedCount()
{
    const char* wanted = std::getenv("PLINKETT_MUTATIONS");
    return wanted != nullptr ? std::stoul(wanted) : 150;
}

// The remainder is used instead of a standard distribution because distributions may differ
// between standard libraries, while std::mt19937 gives the same numbers everywhere. A seed
// therefore picks the same entry on each platform. The list must not be empty.
template <class List>
const auto& pick(const List& a_list, Random& a_random)
{
    return a_list[a_random() % std::size(a_list)];
}

/// Damage to the bytes mostly breaks the XML or the JSON itself; this gets past that, to the reader behind it.
void replaceValue(Bytes& a_bytes, Bytes::iterator a_from, bool a_isXml, Random& a_random)
{
    static constexpr std::string_view ODD_ATTRIBUTES[]{
        "", "0", "-1", "0.0001", "255", "256", "nan", "inf", "1e300", "999999999", "-999999999", "1_2", "_", "1_1_1_1"};
    static constexpr std::string_view ODD_JSON[]{
        "0",  "-1",        "2147483648", "4294967296", "-9223372036854775809", "1e300", "1.5", "true", "null", "\"7\"",
        "[]", "[\"\", 1]", "{}",         "[[[]]]"};
    // These match an XML attribute such as x="12", and a JSON member written with a space after
    // its colon and a comma or line break after its value.
    const std::string_view before = a_isXml ? "=\"" : "\": ";
    const std::string_view after = a_isXml ? "\"" : ",\n";
    // When no value follows a_from, the search yields an empty range at the end, and the odd value
    // is simply appended.
    const auto opening = std::ranges::search(std::ranges::subrange(a_from, a_bytes.end()), before);
    // Stops at the first of the closing characters, so a JSON list or string that contains a comma
    // is replaced just up to that comma and the rest stays behind as further damage.
    const auto closing = std::find_first_of(opening.end(), a_bytes.end(), after.begin(), after.end());
    const std::string_view value = a_isXml ? pick(ODD_ATTRIBUTES, a_random) : pick(ODD_JSON, a_random);
    // Erasing first returns the place where the old value stood, which is still valid for the
    // insertion; opening and closing are not valid after this.
    a_bytes.insert(a_bytes.erase(opening.end(), closing), value.begin(), value.end());
}

// Applies one to three random changes to a copy. The same bytes and the same generator state give
// the same damage, so a failing seed can be repeated. The input must not be empty, since its first
// byte decides how it is treated.
Bytes mutated(Bytes a_bytes, Random& a_random)
{
    // Judged before any damage, so a text stays a text for the later changes even when the first
    // of them destroys its opening character.
    const bool isXml = a_bytes.front() == '<';
    const bool isText = isXml || a_bytes.front() == '{';
    // A cut at the very start can leave nothing, and the remainder by a reach of 0 would then be
    // undefined, so the loop ends early.
    for (auto changes = 1 + a_random() % 3; changes > 0 && !a_bytes.empty(); --changes) {
        // Headers decide the most, so half of the changes go near the start.
        const std::size_t reach = a_random() % 2 == 0 ? a_bytes.size() : std::min<std::size_t>(a_bytes.size(), 200);
        const auto place = a_bytes.begin() + static_cast<std::ptrdiff_t>(a_random() % reach);
        // Between 1 and 40 bytes, clipped to what is left after place.
        const auto end = place + std::min<std::ptrdiff_t>(a_bytes.end() - place, 1 + a_random() % 40);
        // A copy, because a vector may not insert a range of its own elements into itself.
        const Bytes piece(place, end);
        // For text, the draws 6 to 15 replace a value, which is ten chances in sixteen; binary
        // data has the six byte changes alone.
        switch (a_random() % (isText ? 16 : 6)) {
        case 0: a_bytes.erase(place, a_bytes.end()); break;
        case 1: a_bytes.erase(place, end); break;
        case 2: a_bytes.insert(place, piece.begin(), piece.end()); break;
        case 3: std::fill(place, end, a_random() % 2 == 0 ? 0 : 0xFF); break;
        case 4: *place = static_cast<std::uint8_t>(a_random()); break;
        // The remainder binds tighter than the shift, so this flips exactly one of the eight bits.
        case 5: *place ^= 1U << a_random() % 8; break;
        default: replaceValue(a_bytes, place, isXml, a_random); break;
        }
    }
    return a_bytes;
}

/// Without this nearly every change would stop at a chunk's checksum.
Bytes withMendedChecksums(Bytes a_png)
{
    constexpr std::size_t FIELD = 4;
    // The first chunk starts after the signature of 8 bytes. A chunk holds a length, a type, its
    // data and a checksum, so it takes at least 12 bytes, and the loop moves on by at least that
    // much even when the length is 0.
    for (std::size_t chunk = 8; chunk + 3 * FIELD <= a_png.size();) {
        std::size_t length = 0;
        for (const std::uint8_t byte : std::span(a_png).subspan(chunk, FIELD)) {
            length = length << 8U | byte;
        }
        // With the usual header chunk of 13 data bytes at 8, next is 8 + 13 + 12 = 33, and its
        // checksum fills the bytes 29 to 32.
        const std::size_t next = chunk + length + 3 * FIELD;
        // A damaged length can point past the end. The place of the following chunk is then
        // unknown, so the rest is left as it is.
        if (next > a_png.size()) {
            break;
        }
        // The checksum covers the type and the data but not the length, hence the start one field
        // in and the extra field in the size.
        const uLong checksum = crc32_z(0, &a_png[chunk + FIELD], length + FIELD);
        for (std::size_t i = 0; i < FIELD; ++i) {
            // Written from the last byte backwards, the lowest bits first, which gives the
            // big-endian order of the format.
            a_png[next - 1 - i] = static_cast<std::uint8_t>(checksum >> 8 * i);
        }
        chunk = next;
    }
    return a_png;
}

// Holds the count of refusals that feed() and countRefusal() share, and the checks on what a
// reader accepts.
class MutationTest : public BlankSceneTest
{
public:
    // Puts the number of refusals into the test's report, where a reader that refuses much more or
    // less than before can be noticed.
    void TearDown() override { RecordProperty("refused", _refused); }

    // Passes a_use the intact original first, outside the error catcher, so a reader that refuses
    // good data fails the test. Then it passes one damaged copy per seed and counts those that end
    // in an asset error.
    void feed(const Bytes& a_original, const std::function<void(const Bytes&)>& a_use)
    {
        a_use(a_original);
        // Taken after the original was used, so that the final expectation counts damaged copies
        // alone.
        const int refusedBefore = _refused;
        for (unsigned seed = 0; seed < seedCount(); ++seed) {
            SCOPED_TRACE(seed);
            Random random(seed);
            const Bytes damaged = mutated(a_original, random);
            _refused += assetErrorOf([&] { a_use(damaged); }).empty() ? 0 : 1;
        }
        // Had no copy been refused, the damage would not be reaching the reader's checks at all.
        EXPECT_GT(_refused, refusedBefore);
    }

    /// For a reader that sets what it cannot use aside, rather than throwing.
    void countRefusal() { ++_refused; }

    // A picture that was accepted must have pixels, and exactly as many bytes as its sides call
    // for; a cut or overlong buffer shows up here.
    static void checkWhole(const Bitmap& a_bitmap)
    {
        EXPECT_GT(a_bitmap.pixels.size(), 0U);
        EXPECT_EQ(std::ssize(a_bitmap.pixels), a_bitmap.width * a_bitmap.height * Bitmap::BYTES_PER_PIXEL);
    }

    /// Loads the progress from what the store holds, plays on it a little, and saves it: the values stay in range,
    /// and each key is written back as the kind of value that the game wrote in the first place.
    void checkProgressLoads(const SaveData& a_original, Random& a_random)
    {
        GameProgress::init();
        ASSERT_LT(GameProgress::equippedChar, GameProgress::CHARACTER_COUNT);
        for (const auto& [name, level] : UpgradeLevels::getPowerupLevels()) {
            ASSERT_LE(level, UpgradeLevels::MAX_LEVEL) << name;
        }

        GameProgress::completeMission(GameProgress::missions[a_random() % Objective::COUNT]);
        GameProgress::reportPendingResults();
        game.step(3).clearRecords().draw();
        // Compares the kind and not the value: a flag that was replaced by a large number must
        // come back from the save as a flag.
        for (const auto& [key, usual] : a_original) {
            ASSERT_EQ(game.saved(key).value.index(), usual.value.index()) << key;
        }
    }

private:
    int _refused = 0;
};

TEST_F(MutationTest, Maps)
{
    // A small map with properties, a tileset, a layer and a polygon, so that damage to any of
    // these is likely within few seeds.
    constexpr std::string_view WITH_EVERYTHING = R"(<map width="2" height="1" tilewidth="8" tileheight="8">
        <properties><property name="a" value="b"/></properties><tileset firstgid="1" name="t"/>
        <layer><data encoding="csv">1,2</data></layer>
        <objectgroup><object name="n" type="1_0_1" x="1" y="2"><polygon points="0,0"/></object></objectgroup></map>)";
    for (const Bytes& map :
         {game.assets.read("maps/levels/level_100.tmx"), Bytes(WITH_EVERYTHING.begin(), WITH_EVERYTHING.end())}) {
        feed(map, [](const Bytes& a_map) { EXPECT_GT(TMXparser::parseMap(*parseXml(a_map)).pixelWidth(), 0); });
    }
}

TEST_F(MutationTest, FrameLists)
{
    feed(game.assets.read("sprites/spriteSheet.xml"), [this](const Bytes& a_list) {
        // The texture has the largest side allowed, so the frame list alone decides which frames
        // are refused.
        const TextureAtlas atlas("sheet", blankTexture(game.graphics, Bitmap::MAX_SIDE), *parseXml(a_list));
        for (const SubTexture* frame : atlas.frames("")) {
            ASSERT_LE(std::max(frame->region.right(), frame->region.bottom()), Bitmap::MAX_SIDE);
            ASSERT_GT(std::min(frame->size.x, frame->size.y), 0);
        }
    });
}

TEST_F(MutationTest, FontDescriptions)
{
    feed(game.assets.read("sprites/shopFont.fnt"), [this](const Bytes& a_description) {
        // Each round registers a font under the same path, so the scope is ended before it, and
        // once more after the last round.
        AppScope::end();
        auto texture = blankTexture(game.graphics, Bitmap::MAX_SIDE);
        BitmapFont::registerFont(std::make_unique<BitmapFont>(std::move(texture), *parseXml(a_description)),
                                 "sprites/shopFont.fnt");
        // Combines letters that are often kerned, double spaces, digits, a byte beyond ASCII, an
        // empty line and a trailing space, so that laying it out uses many of the numbers that may
        // be damaged.
        const TextField field({.width = 200, .height = 50, .font = "shopFont", .size = 30}, " AVA  1,234! \xE4\n\nTo ");
        DrawList list;
        field.draw(list, {.clip = {0, 0, 200, 50}});
    });
    AppScope::end();
}

TEST_F(MutationTest, Pictures)
{
    feed(game.assets.read("sprites/shopFontPrice.png"),
         [](const Bytes& a_png) { checkWhole(decodePng(withMendedChecksums(a_png))); });
}

TEST_F(MutationTest, CompressedTextures)
{
    Bytes texture{'P', 'B', 'C', '3', 7, 0, 0, 0, 6, 0, 0, 0};
    // The 12 bytes above and 64 of filler make 76, which is below the 200 of mutated(), so every
    // change may fall anywhere in them.
    texture.resize(texture.size() + 4 * 16, 0x5A);
    feed(texture, [](const Bytes& a_texture) { checkWhole(decodeCompressedTexture(a_texture)); });
}

TEST_F(MutationTest, Sounds)
{
    for (const char* path : {"sounds/jump1.mp3", "sounds/musicGame2.mp3"}) {
        feed(game.assets.read(path), [](const Bytes& a_mp3) {
            const auto sound = std::make_shared<const Sound>(a_mp3);
            Mixer mixer;
            std::array<Sample, 8192> output{};
            mixer.play(sound, {.isLooping = true});
            // Mixing on both sides of the skip reads the sound from its start and again from
            // wherever the skip lands; looping keeps it going if that is past the end.
            mixer.mix(output);
            mixer.skip(600);
            mixer.mix(output);
        });
    }
}

TEST_F(MutationTest, SaveValues)
{
    const SavedValue oddValues[]{true,      false,      0,          -1,        6,         599,     INT32_MAX,
                                 INT32_MIN, UINT32_MAX, 1LL << 32U, INT64_MAX, INT64_MIN, Texts{}, Texts{"", "?", "?"}};
    game.playGames.isSignedIn = true;
    startBlank();
    const SaveData original = game.store.flushed;
    for (unsigned seed = 0; seed < seedCount(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        for (const auto& [key, usual] : original) {
            // Each key is set in every round, to an odd value or to its usual one, so what the
            // round before saved under it does not carry over.
            game.store.values[key] = random() % 2 == 0 ? pick(oddValues, random) : usual;
        }
        checkProgressLoads(original, random);
    }
}

TEST_F(MutationTest, SaveFiles)
{
    game.playGames.isSignedIn = true;
    // Values that differ from those of a fresh game give the file numbers and a flag worth
    // damaging.
    startBlank(afterTutorial({{"stars", 1234}, {"savemeGems", 5}, {"trackMission3HasBronzeTrophy", true}}));
    const SaveData original = game.store.flushed;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "save.json";
    JsonStore written(file);
    for (const auto& [key, saved] : original) {
        written.set(key, saved.value);
    }
    written.flush();
    const std::string text = folder.read("save.json");

    const DebugLines quiet;
    unsigned round = 0;
    feed(Bytes(text.begin(), text.end()), [&](const Bytes& a_file) {
        folder.write("save.json", {reinterpret_cast<const char*>(a_file.data()), a_file.size()});
        const JsonStore store(file);
        // The store has moved a file that it cannot read out of the way. That counts as a refusal,
        // and the moved file is removed so that the next one gets the same name.
        if (!std::filesystem::exists(file)) {
            countRefusal();
            std::filesystem::remove(folder / "save.json.unreadable-1");
        }
        // Keys that the damaged file no longer yields stay absent, so loading has to cope with
        // missing values as well as odd ones.
        game.store.values.clear();
        for (const auto& [key, usual] : original) {
            if (std::optional<StoreValue> value = store.get(key)) {
                game.store.values[key] = std::move(*value);
            }
        }
        Random random(round++);
        checkProgressLoads(original, random);
    });
}

} // namespace
} // namespace plinkett
