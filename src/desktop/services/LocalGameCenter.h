/*
 * Stands in for the games service with what is at hand: scores go to the records, the lists appear
 * as screens of the desk, and a sign-in has no way to fail.
 */
#pragma once

#include "desktop/services/PlayerRecords.h"
#include "desktop/services/ServiceDesk.h"
#include "platform/GameCenter.h"

namespace plinkett {

/// The games service of iOS, on a device whose owner is signed in.
class LocalGameCenter : public GameCenter
{
public:
    LocalGameCenter(ServiceDesk& a_desk, Application& a_application, Store& a_store)
        : _desk(a_desk), _application(a_application), _records(a_store)
    {}

    bool isSupported() override { return true; }
    bool isAuthenticated() override { return _isAuthenticated; }
    void authenticate() override;
    void reportScore(std::string_view a_leaderboard, std::int32_t a_score) override;
    void showLeaderboards() override { _desk.showScreen(_records.leaderboards()); }
    void showAchievements() override { _desk.showScreen(_records.achievements()); }

private:
    void postAnswer();

    ServiceDesk& _desk;
    Application& _application;
    PlayerRecords _records;
    // Empty until `authenticate` fills it.
    Subscription _returns;
    // Set only by the posted answer, and never set back.
    bool _isAuthenticated = false;
};

} // namespace plinkett
