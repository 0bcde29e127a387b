#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace plinkett {

namespace TwitterEvent {
constexpr std::string_view TWEET_POST_CONFIRM = "tweetPostConfirm";
constexpr std::string_view TWEET_POST_SUCCEED = "tweetPostSucceed";
constexpr std::string_view TWEET_POST_FAILED = "tweetPostFailed";
constexpr std::string_view TWEET_POST_CANCELED = "tweetPostCanceled";
} // namespace TwitterEvent

/// The device's own sheet for posting a short message.
class PostingSheet
{
public:
    /// After `post` has returned: `TWEET_POST_CONFIRM` when the sheet is up, then one of the three results.
    Signal<std::string_view> events;

    virtual ~PostingSheet() = default;

    virtual int systemVersion() = 0;
    virtual bool isSupported() = 0;
    virtual bool isLoggedIn() = 0;
    virtual void post(std::string_view a_message) = 0;
};

} // namespace plinkett
