/*
 * Forwards posting requests to the platform's posting sheet, or to an inert one where the platform
 * has none, so that callers need no null check. It needs `GameHelper::init` to have run.
 */
#include "frame/Twitter.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "platform/Platform.h"

namespace plinkett {

namespace {

// Reports no support and no login, and ignores posts.
class NoPostingSheet : public PostingSheet
{
public:
    int systemVersion() override { return 0; }
    bool isSupported() override { return false; }
    bool isLoggedIn() override { return false; }
    void post(std::string_view /*a_message*/) override {}
};

PostingSheet& sheet()
{
    PostingSheet* device = GameHelper::services().postingSheet;
    // The inert sheet also has an event signal, so listening works without a device sheet.
    return device != nullptr ? *device : AppScope::get<NoPostingSheet>();
}

} // namespace

Signal<std::string_view>& Twitter::eventDispatcher()
{
    return sheet().events;
}

int Twitter::iosVersion()
{
    return sheet().systemVersion();
}

bool Twitter::isSupported()
{
    return sheet().isSupported();
}

bool Twitter::isLoggedIn()
{
    return sheet().isLoggedIn();
}

void Twitter::post(std::string_view a_msg)
{
    sheet().post(a_msg);
}

} // namespace plinkett
