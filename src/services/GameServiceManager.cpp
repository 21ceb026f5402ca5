/*
 * Ends the sign-in phase by setting GameInstance::m_CanStartLoadingScreen and telling the backend
 * that the game service did not sign in. Start launches StartUpDecision, which either does this
 * after half a second or tries ConnectGameService and waits. IsAvailable returns false here, so
 * that attempt stops early and the time limit ends the phase, unless the flag has been set
 * meanwhile.
 */
#include "services/GameServiceManager.h"

#include <string>

#include "core/GameInstance.h"
#include "core/ports/GamePorts.h"
#include "platform/Application.h"
#include "platform/Prefs.h"

namespace wyrm
{
namespace
{
constexpr float kDecisionDelaySeconds = 0.5f;
constexpr float kSignInTimeLimitSeconds = 10.0f;
}  // namespace

bool GameServiceManager::IsAvailable()
{
    return false;
}

bool GameServiceManager::IsAuthenticated()
{
    return false;
}

void GameServiceManager::ConnectGameService()
{
    GamePorts::Backend().TestConnectionValid();
    if (!IsAvailable())
    {
        Log::Info("!IsAvailable() return");
        return;
    }
    if (IsAuthenticated())
    {
        Log::Info("IsAuthenticated() return");
        return;
    }
    Log::Info("ConnectGameService");
}

void GameServiceManager::Start()
{
    StartRoutine(StartUpDecision());
}

Routine GameServiceManager::StartUpDecision()
{
    co_await WaitForSeconds{kDecisionDelaySeconds};
    GamePorts::Backend().TestConnectionValid();
    const int method =
        Prefs::HasKey(kSignInMethodKey) ? Prefs::GetInt(kSignInMethodKey) : kSignInDeviceId;
    Log::Info("signInMethod " + std::to_string(method));
    // Without a stored method the device id is used. An iPhone takes the other branch whatever is
    // stored.
    if (method != kSignInGameService && Application::Platform() != EPlatform::IPhone)
    {
        if (!GameInstance::m_CanStartLoadingScreen)
        {
            EndSignInPhaseWithDeviceLogin();
            Log::Info("Sign in method is device id previously - signing in through device id");
            co_await NextFrame{};
        }
    }
    else
    {
        ConnectGameService();
    }
    // Both branches come through here. After a device login the flag is already set, so the check
    // below keeps the login from running twice.
    co_await WaitForSeconds{kSignInTimeLimitSeconds};
    if (!GameInstance::m_CanStartLoadingScreen)
    {
        EndSignInPhaseWithDeviceLogin();
        Log::Info("Game service Sign-In Failed - wait too long");
    }
}

void GameServiceManager::EndSignInPhaseWithDeviceLogin()
{
    GameInstance::m_CanStartLoadingScreen = true;
    GamePorts::Backend().GameServiceSignInFailed();
}

void GameServiceManager::ResetStatics()
{
    CSingleton<GameServiceManager>::ResetStatics();
    m_PlayerHasLoggedIn = false;
}

}  // namespace wyrm
