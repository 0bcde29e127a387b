/*
 * Turns calls on the platform's services into lines of text on the shared `Switchboard`, and
 * updates the state that a test reads or sets. Where the game expects an answer, a callback is
 * queued in `board.answers` instead of being run at once, so whoever empties the queue picks the
 * moment. These callbacks capture `this`, so a fake has to outlive the answers that it owes.
 */
#include "support/Fakes.h"

#include "engine/core/AssetError.h"
#include "progress/hub/GooglePlayGames.h"

#include <sstream>

namespace plinkett {

namespace {

std::string words(std::initializer_list<double> a_numbers)
{
    // Ten digits keep 1234567 whole; the default of six would give 1.23457e+06. Each number brings
    // a blank before it and the first blank is cut off, which needs at least one number:
    // `substr(1)` throws on an empty text.
    std::ostringstream text;
    text.precision(10);
    for (const double number : a_numbers) {
        text << ' ' << number;
    }
    return text.str().substr(1);
}

std::string words(const Rect& a_rect)
{
    return words({a_rect.x, a_rect.y, a_rect.width, a_rect.height});
}

} // namespace

void Switchboard::record(std::initializer_list<std::string_view> a_words)
{
    std::string& call = calls.emplace_back();
    for (const std::string_view word : a_words) {
        call.append(call.empty() ? "" : " ").append(word);
    }
}

Bytes FakeAssets::read(std::string_view a_path) const
{
    const auto replaced = overrides.find(a_path);
    if (replaced == overrides.end()) {
        return AssetFolder::read(a_path);
    }
    // A hidden asset asks the real folder for a file that is not there, so the caller meets the
    // folder's own response to an absent file.
    return replaced->second ? *replaced->second : AssetFolder::read("no such file");
}

std::optional<StoreValue> FakeStore::get(const std::string& a_key) const
{
    const auto entry = values.find(a_key);
    return entry != values.end() ? std::optional(entry->second.value) : std::nullopt;
}

// The value stays in `values`; a key refused twice is listed twice.
void FakeStore::refuse(const std::string& a_key)
{
    if (values.contains(a_key)) {
        refused.push_back(a_key);
    }
}

void FakeAlerts::show(std::string_view a_message, std::optional<std::string_view> a_title)
{
    // The title is glued to the call without a blank: "Oops" gives "alerts.showOops".
    board.record({a_title ? "alerts.show" + std::string(*a_title) : "alerts.showWithDefaultTitle", a_message});
}

void FakeAnalytics::logEvent(std::string_view a_name, const AnalyticsParameters& a_parameters)
{
    events.push_back(describeEvent(a_name, a_parameters));
}

void FakeBanner::create(int a_bannerType, const Rect& a_place)
{
    board.record({"banner.create", std::to_string(a_bannerType), words(a_place)});
    exists = true;
}

void FakeBanner::show(const Rect& a_place)
{
    board.record({"banner.show", words(a_place)});
    // A call before `create` is recorded but shows nothing, and a second call does not move a
    // banner that is already in view.
    if (exists && !shownAt) {
        shownAt = a_place;
    }
}

void FakeBanner::hide()
{
    board.record({"banner.hide"});
    shownAt.reset();
}

void FakeBanner::remove()
{
    board.record({"banner.remove"});
    exists = false;
    shownAt.reset();
}

void FakeInterstitials::startSession(std::string_view a_appId, std::string_view a_appSignature)
{
    board.record({"interstitials.startSession", a_appId, a_appSignature});
}

void FakeSocial::closeSessionAndClearToken()
{
    board.record({"social.closeSessionAndClearToken"});
    hasSession = false;
}

void FakeSocial::showFeedDialog(const FeedPost& a_post, FeedAnswer a_answer)
{
    board.record({"social.showFeedDialog"});
    posts.push_back(a_post);
    board.answers.emplace_back([this, answer = std::move(a_answer)] { answer(feedResult); });
}

void FakeSocial::ask(std::string_view a_call, SessionAnswer a_answer)
{
    board.record({a_call});
    // `hasSession` is set before the game hears the answer. A refusal also ends a session that was
    // open.
    board.answers.emplace_back([this, answer = std::move(a_answer)] { answer(hasSession = grantsSession); });
}

void FakeGameCenter::authenticate()
{
    board.record({"gameCenter.authenticate"});
    board.answers.emplace_back([this] { authenticationAnswered.emit(isPlayerKnown); });
}

void FakeGameCenter::reportScore(std::string_view a_leaderboard, std::int32_t a_score)
{
    board.record({"gameCenter.reportScore", a_leaderboard, std::to_string(a_score)});
}

bool FakePlayGames::call(std::string_view a_name, const std::vector<Argument>& a_arguments)
{
    // The question is answered from the current state and leaves no record.
    if (a_name == "isSignedIn") {
        return isSignedIn;
    }
    std::string text = "playGames." + std::string(a_name);
    for (const Argument& argument : a_arguments) {
        const double* number = std::get_if<double>(&argument);
        text += " " + (number != nullptr ? words({*number}) : std::get<std::string>(argument));
    }
    board.record({text});

    if (a_name == "signOut") {
        isSignedIn = false;
    } else if (a_name == "signIn") {
        board.answers.emplace_back([this] {
            // The state changes before the signal, so a listener that asks "isSignedIn" gets the
            // new answer. Signing out takes effect at once and emits nothing.
            isSignedIn = grantsSignIn;
            status.emit(isSignedIn ? GooglePlayGames::SIGN_IN_SUCCEED : GooglePlayGames::SIGN_IN_FAILED, "");
        });
    }
    return false;
}

} // namespace plinkett
