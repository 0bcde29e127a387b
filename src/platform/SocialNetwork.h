/*
 * Opens and closes sessions with the social service and posts to a player's feed through its
 * dialog. The requests that take a callback return nothing themselves: the outcome comes later as
 * that callback's argument, so a caller has to carry on from there.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkett {

struct FeedPost
{
    struct Action
    {
        std::string name;
        std::string link;
    };

    std::string link;
    std::string picture;
    std::string name;
    std::string caption;
    std::string description;
    std::vector<Action> actions;
};

struct FeedResult
{
    bool cancel = false;
    // Having no value is distinct from holding an empty text, so test for presence before reading
    // it.
    std::optional<std::string> params;
};

/// Sessions are opened with no permissions. Answers arrive between frames, possibly after the screen that asked
/// has gone.
class SocialNetwork
{
public:
    using SessionAnswer = std::function<void(bool a_isOpen)>;
    using FeedAnswer = std::function<void(const FeedResult&)>;

    virtual ~SocialNetwork() = default;

    virtual void init(std::string_view a_appId) = 0;
    virtual bool isSessionOpen() = 0;
    virtual void openSession(SessionAnswer a_answer) = 0;
    virtual void openSessionForReading(SessionAnswer a_answer) = 0;
    virtual void closeSessionAndClearToken() = 0;
    virtual void showFeedDialog(const FeedPost& a_post, FeedAnswer a_answer) = 0;
};

} // namespace plinkett
