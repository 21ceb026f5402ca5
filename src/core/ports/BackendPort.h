#pragma once

#include <string>

namespace wyrm
{

// The account calls that saving, resuming, resetting and signing in make to the backend login.
// Until the backend login registers itself in GamePorts nothing is sent.
class BackendPort
{
public:
    virtual ~BackendPort() = default;
    // Asks for the server-measured away time (after login, on returning to the foreground).
    virtual void GetGameStartTimestamp() {}
    // Records "the game started now" on the server (every main save).
    virtual void SetGameStartTimestamp() {}
    virtual void SetCustomCall(const std::string& customCall) { (void)customCall; }
    virtual void ServerChampionshipEloStatisticsUpdate() {}
    virtual void ResetAllPlayerData() {}
    virtual void SetServerTimestamp() {}
    virtual void SetChampionshipEloStatistics(bool forceSet) { (void)forceSet; }
    // The device-identifier login (the game service was not used or did not answer).
    virtual void GameServiceSignInFailed() {}
    // The connectivity probe behind the no-connection screen.
    virtual void TestConnectionValid() {}
    // Asks whether the newsletter sign-up's gem reward is due (a subscribed player who has not
    // claimed it).
    virtual void CheckNewsletterReward() {}
};

}  // namespace wyrm
