/*
 * Passes each operation by name to a native extension and turns the extension's status messages
 * into log lines or events. getInstance creates the single object on first use: the device body
 * where the extension service exists, otherwise the base class that does nothing. The game's
 * references are translated through two maps, so they have to be registered before a score or an
 * unlock uses them.
 */
#include "progress/hub/GooglePlayGames.h"

#include "engine/core/AppScope.h"
#include "engine/core/Log.h"
#include "frame/GameHelper.h"
#include "platform/Platform.h"

#include <map>
#include <stdexcept>

namespace plinkett {

namespace {

class DeviceGooglePlayGames : public GooglePlayGames
{
public:
    // An extension that does not open leaves _context null; the object still works, but its calls
    // do nothing and give false.
    explicit DeviceGooglePlayGames(NativeExtension& a_extension) : _context(a_extension.open() ? &a_extension : nullptr)
    {
        if (_context != nullptr) {
            _statusMessages = _context->status.listen(
                [this](std::string_view a_code, std::string_view a_level) { onStatus(a_code, a_level); });
        }
    }

    void init() override
    {
        // Told here and not at construction, when nobody has had the chance to switch the log on.
        if (_context == nullptr) {
            log("ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
        }
        call("init");
    }

    void signIn() override { call("signIn"); }
    void signOut() override { call("signOut"); }
    bool isSignedIn() override { return call("isSignedIn"); }
    void stopConnection() override { call("stopConnection"); }
    void resumeConnection() override { call("resumeConnection"); }
    void showLeaderboardsList() override { call("showLeaderboardsList"); }
    void showAchievements() override { call("showAchievements"); }

    void addLeaderboardID(std::string_view a_leaderboardID, std::string_view a_refName) override
    {
        // Registering a reference again replaces its identifier.
        _leaderboardRefNames[std::string(a_refName)] = a_leaderboardID;
    }

    void addAchievementID(std::string_view a_achievementID, std::string_view a_refName) override
    {
        _achievementRefNames[std::string(a_refName)] = a_achievementID;
    }

    void submitScore(std::string_view a_leaderboardName, double a_score) override
    {
        call("submitScore", {identifier(_leaderboardRefNames, a_leaderboardName, "board"), a_score});
    }

    void unlockAchievement(std::string_view a_achievementName) override
    {
        call("unlockAchievement", {identifier(_achievementRefNames, a_achievementName, "achievement")});
    }

private:
    using Identifiers = std::map<std::string, std::string, std::less<>>;

    // False can mean that there is no context or that the extension itself answered false; callers
    // cannot tell the two apart.
    bool call(std::string_view a_name, const std::vector<NativeExtension::Argument>& a_arguments = {})
    {
        return _context != nullptr && _context->call(a_name, a_arguments);
    }

    // An unregistered reference is logged and passed on unchanged, so the native call is still
    // made, with the reference in place of the identifier.
    std::string identifier(const Identifiers& a_known, std::string_view a_refName, const std::string& a_kind) const
    {
        // The maps compare with std::less<>, which lets find take the string_view without building
        // a string.
        if (const auto known = a_known.find(a_refName); known != a_known.end()) {
            return known->second;
        }
        log("ERROR - no " + a_kind + " ref found, using parameter " + std::string(a_refName));
        return std::string(a_refName);
    }

    void onStatus(std::string_view a_code, std::string_view a_level) const
    {
        debugLine("Code: " + std::string(a_code));
        // For this code the level argument carries the text to log. For the others the level is
        // dropped and listeners get the code alone.
        if (a_code == "LOGGING") {
            log(a_level);
        } else {
            events.emit(a_code);
        }
    }

    NativeExtension* _context;
    Identifiers _leaderboardRefNames;
    Identifiers _achievementRefNames;
    Subscription _statusMessages;
};

// Empty until getInstance fills it; the base constructor reads it to detect a second object.
std::unique_ptr<GooglePlayGames>& theInstance()
{
    return AppScope::get<std::unique_ptr<GooglePlayGames>>();
}

} // namespace

GooglePlayGames& GooglePlayGames::getInstance()
{
    if (!theInstance()) {
        // The new object is stored only after its constructor has finished, so the check there
        // still finds the holder empty.
        theInstance() = isSupported() ? std::make_unique<DeviceGooglePlayGames>(*GameHelper::services().playGames)
                                      : std::make_unique<GooglePlayGames>();
    }
    return *theInstance();
}

bool GooglePlayGames::isSupported()
{
    return GameHelper::services().playGames != nullptr;
}

GooglePlayGames::GooglePlayGames()
{
    // The device body passes through here as well, so neither kind can be made a second time.
    if (theInstance()) {
        throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
    }
}

void GooglePlayGames::log(std::string_view a_message) const
{
    // Off by default, so messages before setLogEnabled(true) are lost.
    if (_logEnabled) {
        debugLine("[GooglePlayGames] " + std::string(a_message));
    }
}

} // namespace plinkett
