/*
 * Checks helpers that the whole game shares through static calls: the shuffle, the object pool,
 * the file store and the posting sheet. Their state outlives a single call, so the tests launch a
 * game or put up a blank scene first, and the shuffle and posting tests launch again for each seed
 * or platform they compare.
 */
#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "frame/Twitter.h"
#include "frame/assets/Resources.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

using GlobalsTest = BlankSceneTest;

TEST_F(GlobalsTest, ShufflesAreFairAndFollowTheSeed)
{
    // Relaunching with the seed restarts the random sequence, so equal seeds must give equal
    // tables. Three numbers have 6 orders, so 6000 rounds give about 1000 of each, and with a
    // fixed seed the counts do not vary from run to run.
    const auto countOrders = [this](std::uint64_t a_seed) {
        game.launch({}, PlatformName::Android, a_seed).step(4);
        std::map<std::vector<int>, int> counts;
        for (int round = 0; round < 6000; ++round) {
            std::vector order{1, 2, 3};
            GameHelper::shuffleVector(order);
            ++counts[order];
        }
        return counts;
    };
    const auto counts = countOrders(7);
    EXPECT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_EQ(countOrders(7), counts);
    EXPECT_NE(countOrders(8), counts);
}

TEST_F(GlobalsTest, PoolsGiveBackTheLastObjectFirstAndEachOnlyOnce)
{
    game.launch();
    constexpr PoolKey<int> KEY{"numbers"};
    ObjectPool::newObject(KEY, std::make_shared<int>(1));
    ObjectPool::newObject(KEY, std::make_shared<int>(2));
    ObjectPool::newSingleObject(KEY, std::make_shared<int>(3));
    // The single object was added last, yet 2 comes back: single objects are kept apart from the
    // ordinary ones under the same key. The 1 is still in the pool when dispose() is called, which
    // gives dispose() something to empty.
    EXPECT_EQ(*ObjectPool::getObject(KEY), 2);
    EXPECT_EQ(*ObjectPool::getSingleObject(KEY), 3);
    EXPECT_EQ(ObjectPool::getSingleObject(KEY), nullptr);

    ObjectPool::dispose();
    EXPECT_FALSE(ObjectPool::hasObjectOf(KEY));
    EXPECT_EQ(ObjectPool::getObject(KEY), nullptr);
}

TEST_F(GlobalsTest, ABatchWithAPictureOrASoundCallsBackInTheNextFrame)
{
    startBlank();
    int batches = 0;
    // This loads the font under the name "level_7", which the permanent store already uses. With
    // no picture or sound in the batch, the callback runs before loadFiles() returns.
    Resources::loadFiles({{"sprites/shopFont.fnt", "level_7"}}, [&batches] { ++batches; });
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(Resources::getFile("level_7")->path, "maps/levels/level_7.tmx") << "the permanent store comes first";

    Resources::loadFiles({{"sprites/shopFont.png"}, {"sounds/gem.mp3", "one"}, {"sounds/gem.mp3", "two"}},
                         [&batches] { ++batches; });
    EXPECT_EQ(batches, 1);
    game.step();
    EXPECT_EQ(batches, 2);
    EXPECT_NE(Resources::getFile("sprites/shopFont"), nullptr);
    // One sound file loaded under two names must share one sound object.
    EXPECT_EQ(Resources::getFile("one")->sound(), Resources::getFile("two")->sound());
}

TEST_F(GlobalsTest, PostingIsNotSupportedWithoutAPostingSheet)
{
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        const bool hasSheet = platform == PlatformName::Ios;
        game.launch({}, platform).step(4);
        Twitter::post("hello");
        EXPECT_EQ(Twitter::isSupported(), hasSheet);
        EXPECT_EQ(Twitter::isLoggedIn(), hasSheet);
        EXPECT_EQ(game.calls("postingSheet.post hello").size(), hasSheet ? 1U : 0U);
    }
}

} // namespace
} // namespace plinkett
