#pragma once

#include "desktop/services/ServiceDesk.h"
#include "desktop/services/StoredValue.h"
#include "platform/SocialNetwork.h"

namespace plinkett {

/// Asks the player what the network would ask, and sends nothing. A session lasts from one launch to the next.
class LocalSocialNetwork : public SocialNetwork
{
public:
    LocalSocialNetwork(ServiceDesk& a_desk, Store& a_store) : _desk(a_desk), _hasSession(a_store, "hasSocialSession") {}

    void init(std::string_view /*a_appId*/) override {}
    bool isSessionOpen() override { return _hasSession.get(); }
    void openSession(SessionAnswer a_answer) override;
    void openSessionForReading(SessionAnswer a_answer) override { openSession(std::move(a_answer)); }
    void closeSessionAndClearToken() override { _hasSession.set(false); }
    void showFeedDialog(const FeedPost& a_post, FeedAnswer a_answer) override;

private:
    ServiceDesk& _desk;
    StoredValue<bool> _hasSession;
};

} // namespace plinkett
