#pragma once

#include "desktop/services/PlayerRecords.h"
#include "desktop/services/ServiceDesk.h"
#include "desktop/services/StoredValue.h"
#include "platform/NativeExtension.h"

namespace plinkett {

/// The native side of Android's games service. A sign-in lasts from one launch to the next.
class LocalPlayGames : public NativeExtension
{
public:
    LocalPlayGames(ServiceDesk& a_desk, Store& a_store)
        : _desk(a_desk), _records(a_store), _isSignedIn(a_store, "isSignedInToPlayGames")
    {}

    bool open() override { return true; }
    bool call(std::string_view a_name, const std::vector<Argument>& a_arguments) override;

private:
    void callSignedIn(std::string_view a_name, const std::vector<Argument>& a_arguments);
    void finishSignIn(bool a_hasSucceeded);

    ServiceDesk& _desk;
    PlayerRecords _records;
    StoredValue<bool> _isSignedIn;
};

} // namespace plinkett
