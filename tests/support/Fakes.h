/*
 * Implements the platform's interfaces so that a test sets the outcomes through public fields and
 * reads back what the game asked for. The fakes built on `Fake` share one `Switchboard`, which
 * collects their calls in a common order and holds the callbacks still to be run. The simpler ones
 * keep their own state, such as a clock, a count or a set. Fields are read at the time of the
 * call, so a change takes effect without a new launch.
 */
#pragma once

#include "desktop/AssetFolder.h"
#include "engine/core/Callback.h"
#include "engine/texture/GraphicsDevice.h"
#include "platform/Platform.h"
#include "support/SaveData.h"

#include <set>

namespace plinkett {

using Texts = std::vector<std::string>;

/// What the fakes share: the record of their calls, and the answers that they owe.
struct Switchboard
{
    Texts calls;
    // In the order of the requests. Nothing here runs them: `HeadlessGame::step` takes the whole
    // list and calls each before the frame.
    std::vector<Callback> answers;

    /// Notes the call as its words joined by blanks: "banner.show 328 0 480 75".
    void record(std::initializer_list<std::string_view> a_words);
};

struct FakeApplication : Application
{
    // Stands still until it is written to, so game time does not depend on how fast the test runs.
    double now = 0;
    // Counts on across launches, so a test with several games has to compare with an earlier
    // value.
    int reclaims = 0;

    double milliseconds() const override { return now; }
    void useAmbientAudio() override {}
    void reclaimMemory() override { ++reclaims; }
};

struct FakeScreen : Screen
{
    // Asked for anew by each `size`, so a test can change it while the game runs.
    Point pixels{1136, 640};

    Point size() const override { return pixels; }
};

struct FakeGraphics : GraphicsDevice
{
    // Those uploaded and not yet released, by address. Uploading one again does not add a second
    // entry, so the size is the number of textures now held by the device.
    std::set<const Texture*> textures;

    void upload(const Texture& a_texture, const Bitmap& /*a_pixels*/) override { textures.insert(&a_texture); }
    void release(const Texture& a_texture) override { textures.erase(&a_texture); }
};

/// The shipped assets, some of which a test may replace, or hide with `std::nullopt`.
struct FakeAssets : AssetFolder
{
    // A path without an entry is read from the folder, one with bytes gives these, and one with
    // `std::nullopt` counts as missing. `std::less<>` lets `read` search with a `string_view`
    // without building a string.
    std::map<std::string, std::optional<Bytes>, std::less<>> overrides;

    FakeAssets() : AssetFolder(PLINKETT_ASSETS) {}
    void replace(const std::string& a_path, std::string_view a_text)
    {
        overrides[a_path] = Bytes(a_text.begin(), a_text.end());
    }
    Bytes read(std::string_view a_path) const override;
};

// Keeps two copies, so that a test can tell what the game has set from what would survive its end.
struct FakeStore : Store
{
    SaveData values;
    SaveData flushed; ///< What a kill would leave.
    Signal<const SaveData&> flushes;
    Texts refused; ///< Of the keys that held something.

    std::optional<StoreValue> get(const std::string& a_key) const override;
    void set(const std::string& a_key, StoreValue a_value) override { values[a_key] = std::move(a_value); }
    void refuse(const std::string& a_key) override;
    // The assignment comes first, so listeners receive the copy just made, not the working values
    // that may change later.
    void flush() override { flushes.emit(flushed = values); }
};

struct FakeNetwork : Network
{
    bool isUp = true;

    bool isConnected() override { return isUp; }
};

/// The base of the fakes that record their calls.
template <class Service>
struct Fake : Service
{
    // Held by reference: the board has to be constructed before the fakes and destroyed after
    // them, as the order of members in `HeadlessGame` ensures.
    Switchboard& board;

    explicit Fake(Switchboard& a_board) : board(a_board) {}
};

struct FakeLinks : Fake<Links>
{
    using Fake::Fake;
    void open(std::string_view a_url) override { board.record({"links.open", a_url}); }
};

struct FakeAlerts : Fake<Alerts>
{
    using Fake::Fake;
    /// "alerts.show <message>" under an empty title.
    void show(std::string_view a_message, std::optional<std::string_view> a_title) override;
};

struct FakeAnalytics : Fake<Analytics>
{
    // Kept apart from the board's calls, so `logEvent` does not appear among those; sessions and
    // timed events do.
    Texts events; ///< "NAME | key=value"

    using Fake::Fake;
    void startSession(std::string_view a_key) override { board.record({"analytics.startSession", a_key}); }
    void endSession() override { board.record({"analytics.endSession"}); }
    void logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters) override;
    void startTimedEvent(std::string_view a_name) override { board.record({"analytics.startTimedEvent", a_name}); }
    void endTimedEvent(std::string_view a_name) override { board.record({"analytics.endTimedEvent", a_name}); }
};

struct FakeBanner : Fake<BannerAds>
{
    bool exists = false;
    // Empty while no banner is in view. `hide` empties it but leaves `exists` set, so a later
    // `show` works without another `create`.
    std::optional<Rect> shownAt;

    using Fake::Fake;
    void configure(std::string_view a_unitId, bool /*a_isReleaseMode*/) override
    {
        // The release mode is left out of the record.
        board.record({"banner.configure", a_unitId});
    }
    void create(int a_bannerType, const Rect& a_place) override;
    void show(const Rect& a_place) override;
    void hide() override;
    void remove() override;
};

struct FakeInterstitials : Fake<Interstitials>
{
    // The answer for every location alike. `cache` merely records, so a test has to set this
    // itself to let an advert be ready.
    bool isCached = false;
    // The last value that the game set. `show` does not consult it and records the call either
    // way.
    bool isDisplayAllowed = true;

    using Fake::Fake;
    void startSession(std::string_view a_appId, std::string_view a_appSignature) override;
    void cache(std::string_view a_location) override { board.record({"interstitials.cache", a_location}); }
    bool hasCached(std::string_view /*a_location*/) override { return isCached; }
    void show(std::string_view a_location) override { board.record({"interstitials.show", a_location}); }
    void setDisplayAllowed(bool a_isAllowed) override { isDisplayAllowed = a_isAllowed; }
};

/// Its answers are decided when they are delivered.
struct FakeSocial : Fake<SocialNetwork>
{
    bool hasSession = false;
    // Read when the answer is delivered, and then copied to `hasSession`.
    bool grantsSession = true;
    FeedResult feedResult{false, "post_id=1"};
    // The posts in full, because the board notes only that a dialog was shown.
    std::vector<FeedPost> posts;

    using Fake::Fake;
    void init(std::string_view a_appId) override { board.record({"social.init", a_appId}); }
    bool isSessionOpen() override { return hasSession; }
    void openSession(SessionAnswer a_answer) override { ask("social.openSession", std::move(a_answer)); }
    void openSessionForReading(SessionAnswer a_answer) override
    {
        // Both ways to open a session share `ask`, so they differ only in the name recorded.
        ask("social.openSessionForReading", std::move(a_answer));
    }
    void closeSessionAndClearToken() override;
    void showFeedDialog(const FeedPost& a_post, FeedAnswer a_answer) override;

private:
    void ask(std::string_view a_call, SessionAnswer a_answer);
};

struct FakeGameCenter : Fake<GameCenter>
{
    bool isAvailable = true;
    // Answers `isAuthenticated` at once and is also what `authenticate` announces later. As it
    // starts out true, a test of an unknown player has to clear it first.
    bool isPlayerKnown = true;

    using Fake::Fake;
    bool isSupported() override { return isAvailable; }
    bool isAuthenticated() override { return isPlayerKnown; }
    void authenticate() override;
    void reportScore(std::string_view a_leaderboard, std::int32_t a_score) override;
    void showLeaderboards() override { board.record({"gameCenter.showLeaderboards"}); }
    void showAchievements() override { board.record({"gameCenter.showAchievements"}); }
};

/// Records "playGames.<call> <arguments>", except for the question "isSignedIn".
struct FakePlayGames : Fake<NativeExtension>
{
    bool isInstalled = true;
    // `signOut` clears it immediately, whereas `signIn` changes it only once its answer is
    // delivered.
    bool isSignedIn = false;
    bool grantsSignIn = true;

    using Fake::Fake;
    bool open() override { return isInstalled; }
    bool call(std::string_view a_name, const std::vector<Argument>& a_arguments) override;
};

/// Only records a post; the test emits its events.
struct FakePostingSheet : Fake<PostingSheet>
{
    bool isAvailable = true;
    bool hasAccount = true;

    using Fake::Fake;
    // Depends on the same flag as `isSupported`, so that the two cannot contradict each other.
    int systemVersion() override { return isAvailable ? 7 : 4; }
    bool isSupported() override { return isAvailable; }
    bool isLoggedIn() override { return hasAccount; }
    void post(std::string_view a_message) override { board.record({"postingSheet.post", a_message}); }
};

} // namespace plinkett
