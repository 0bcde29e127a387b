// Random play. Each case takes the seeds of one platform and one kind of save. To repeat a failure, or to play more:
//   PLINKETT_SOAK_SEEDS=100-399 PLINKETT_SOAK_FRAMES=20000 build/test/soak_tests
// The first is one seed or a range, the second the length of each session.

#include "soak/Session.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace plinkett {
namespace {

constexpr std::array PLATFORMS{std::pair{PlatformName::Android, "Android"}, std::pair{PlatformName::Ios, "Ios"},
                               std::pair{PlatformName::Desktop, "Desktop"}};
constexpr std::array WEALTHS{std::pair{Wealth::New, "New"}, std::pair{Wealth::Middling, "Middling"},
                             std::pair{Wealth::Rich, "Rich"}};
constexpr unsigned CASES = PLATFORMS.size() * WEALTHS.size();

constexpr long USUAL_FRAMES = 15000;
constexpr unsigned USUAL_SESSIONS = 3;
/// Any change to the game sends the player down other paths, so a case goes on until he has been everywhere.
constexpr unsigned MOST_SESSIONS = 30;

auto platformOf(unsigned a_seed)
{
    return PLATFORMS[a_seed % PLATFORMS.size()];
}

auto wealthOf(unsigned a_seed)
{
    return WEALTHS[a_seed % CASES / PLATFORMS.size()];
}

/// Between them, the cases reach every screen and window.
Places placesToReach(PlatformName a_platform, Wealth a_wealth)
{
    if (a_wealth == Wealth::New) {
        return {"MenuScene", "TutorialScene", "PauseScene", "AdBanner", "TrackSelectionScene"};
    }
    Places places{"TrackSelectionScene", "GameScene",     "PauseScene",        "TrackCompleteScene",
                  "MissionsScene",       "OptionsScene",  "ShopScene",         "ItemShopScene",
                  "CoinShopScene",       "LevelUpWindow", "ShopConfirmWindow", "MissionDoneWindow"};
    if (a_wealth == Wealth::Rich && a_platform == PlatformName::Android) {
        places.insert({"OnlineScene", "ShowRewardWindow"});
    } else if (a_wealth == Wealth::Rich && a_platform == PlatformName::Ios) {
        places.insert({"ShareScoreScene", "TwitterBox"});
    } else if (a_wealth == Wealth::Middling && a_platform == PlatformName::Ios) {
        places.insert("NeedMoreStarsWindow");
    } else if (a_wealth == Wealth::Middling && a_platform == PlatformName::Desktop) {
        places.insert({"ReviewWindow", "UpgradePowerupsWindow"});
    }
    return places;
}

class SoakTest : public testing::TestWithParam<unsigned>
{
public:
    Places reached;

    void play(unsigned a_seed)
    {
        const char* length = std::getenv("PLINKETT_SOAK_FRAMES");
        const long frames = length != nullptr ? std::stol(length) : USUAL_FRAMES;
        // Ahead of play, as a sanitizer ends the process without a word of ours.
        std::cout << "PLINKETT_SOAK_SEEDS=" << a_seed << " PLINKETT_SOAK_FRAMES=" << frames << std::flush;
        Session session(a_seed, platformOf(a_seed).first, wealthOf(a_seed).first);
        try {
            session.play(frames);
            std::cout << ": played " << session.frames() << " frames" << std::endl;
        } catch (const std::exception& a_error) {
            std::cout << ": failed" << std::endl;
            ADD_FAILURE() << "seed " << a_seed << ", frame " << session.frames() << ": " << a_error.what() << '\n'
                          << session.trail();
        }
        reached.insert(session.places().begin(), session.places().end());
    }

    void playRange(const std::string& a_range)
    {
        const unsigned long last = std::stoul(a_range.substr(a_range.find('-') + 1));
        for (unsigned seed = std::stoul(a_range); seed <= last; ++seed) {
            if (seed % CASES == GetParam()) {
                play(seed);
            }
        }
    }
};

TEST_P(SoakTest, NothingBreaks)
{
    if (const char* seeds = std::getenv("PLINKETT_SOAK_SEEDS")) {
        playRange(seeds);
        return;
    }
    const Places wanted = placesToReach(platformOf(GetParam()).first, wealthOf(GetParam()).first);
    const auto sessionsNeeded = [&] { return std::ranges::includes(reached, wanted) ? USUAL_SESSIONS : MOST_SESSIONS; };
    for (unsigned session = 0; session < sessionsNeeded(); ++session) {
        play(GetParam() + session * CASES);
    }
    EXPECT_THAT(reached, testing::IsSupersetOf(wanted));
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, SoakTest, testing::Range(0U, CASES), [](const auto& a_case) {
    return std::string(wealthOf(a_case.param).second) + "On" + platformOf(a_case.param).second;
});

} // namespace
} // namespace plinkett
