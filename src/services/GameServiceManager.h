#pragma once

#include "core/CSingleton.h"
#include "platform/Routine.h"

namespace wyrm
{

// Decides at start-up how the player signs in: with the platform game service, or with the
// device identifier at once. The end of this sign-in phase (GameInstance::m_CanStartLoadingScreen)
// lets the loading screen finish and permits saving. A device that signed in by device
// identifier before (or never chose) ends the phase 0.5 s after start; a game-service sign-in
// that never answers ends it 10 s later through the device login.
class GameServiceManager : public CSingleton<GameServiceManager>
{
public:
    static constexpr const char* kSignInMethodKey = "SignInMethod";
    static constexpr int kSignInGameService = 0;
    static constexpr int kSignInDeviceId = 1;

    // A game-service sign-in succeeded in this run.
    static inline bool m_PlayerHasLoggedIn = false;

    // The platform offers a game service; this desktop build has none yet.
    static bool IsAvailable();
    static bool IsAuthenticated();
    static void ConnectGameService();

    void Start() override;

    static void ResetStatics();

private:
    Routine StartUpDecision();
    // Ends the sign-in phase and starts the device login.
    static void EndSignInPhaseWithDeviceLogin();
};

}  // namespace wyrm
