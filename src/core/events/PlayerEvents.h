#pragma once

// The game's own events. Each is a small payload class; the comment names who raises it.
// They are grouped in one catalogue header because each is only a constructor and fields.

#include <string>

#include "core/ELevelName.h"
#include "core/events/CEvent.h"
#include "platform/Vector3.h"
#include "services/EAdType.h"
#include "treasure/ECrateType.h"

namespace wyrm
{

// The save record was loaded or created; managers and screens initialise.
class CEventPlayer_GameDataFinishLoaded : public CEvent
{
};

// A scene change was asked for (full reset, scene buttons, cloud restart, settings).
class CEventPlayer_ChangeScene : public CEvent
{
public:
    explicit CEventPlayer_ChangeScene(ELevelName sceneName) : m_SceneName(sceneName) {}
    const ELevelName m_SceneName;
};

// Show the loading cover for this long (entering and leaving battle).
class CEventPlayer_StartFakeLoadingScreen : public CEvent
{
public:
    explicit CEventPlayer_StartFakeLoadingScreen(float loadTime) : m_LoadTime(loadTime) {}
    const float m_LoadTime;
};

// The loading cover has hidden itself.
class CEventPlayer_FinishHideLoadingScreen : public CEvent
{
public:
    explicit CEventPlayer_FinishHideLoadingScreen(bool isBattleScreenLoading)
        : m_IsBattleScreenLoading(isBattleScreenLoading)
    {
    }
    const bool m_IsBattleScreenLoading;
};

// Add (or, negative, spend) gems.
class CEventPlayer_AddGem : public CEvent
{
public:
    explicit CEventPlayer_AddGem(int gemValue) : m_GemValue(gemValue) {}
    const int m_GemValue;
};

// Set the gem total (loading, reset, cloud load).
class CEventPlayer_SetGem : public CEvent
{
public:
    explicit CEventPlayer_SetGem(int gemValue) : m_GemValue(gemValue) {}
    const int m_GemValue;
};

class CEventPlayer_OpenNotEnoughGemScreen : public CEvent
{
};

// Show the "you got gems" panel.
class CEventPlayer_OpenGetGemScreen : public CEvent
{
public:
    CEventPlayer_OpenGetGemScreen(int gemValue, bool isNewsletterReward)
        : m_GemValue(gemValue), m_IsNewsletterReward(isNewsletterReward)
    {
    }
    const int m_GemValue;
    const bool m_IsNewsletterReward;
};

// Open a crate of this rarity (paid with gems or not).
class CEventPlayer_OpenCrateBox : public CEvent
{
public:
    CEventPlayer_OpenCrateBox(bool unlockWithGem, ECrateType crateType)
        : m_UnlockWithGem(unlockWithGem), m_CrateType(crateType)
    {
    }
    const bool m_UnlockWithGem;
    const ECrateType m_CrateType;
};

// A rewarded ad earned its reward.
class CEventPlayer_FinishedVideoWatchAd : public CEvent
{
public:
    explicit CEventPlayer_FinishedVideoWatchAd(EAdType adIndex) : m_AdIndex(adIndex) {}
    const EAdType m_AdIndex;
};

class CEventPlayer_OpenUpgradeScreen : public CEvent
{
};

class CEventPlayer_OnBuyUpgrade : public CEvent
{
public:
    explicit CEventPlayer_OnBuyUpgrade(int upgradeIndex) : m_UpgradeIndex(upgradeIndex) {}
    const int m_UpgradeIndex;
};

class CEventPlayer_OnPressIdleOrBattleMode : public CEvent
{
public:
    explicit CEventPlayer_OnPressIdleOrBattleMode(bool isBattleMode) : m_IsBattleMode(isBattleMode)
    {
    }
    const bool m_IsBattleMode;
};

// A dragon of a new kind or level was announced.
class CEventPlayer_UnlockedNewDragon : public CEvent
{
public:
    CEventPlayer_UnlockedNewDragon(int index, int level) : m_Index(index), m_Level(level) {}
    const int m_Index;
    const int m_Level;
};

class CEventPlayer_CloseUnlockedNewDragonScreen : public CEvent
{
};

class CEventPlayer_OnEquipBattleDragon : public CEvent
{
};

class CEventPlayer_OnPressGoToBattleMode : public CEvent
{
};

class CEventPlayer_OnUseSkill : public CEvent
{
};

class CEventPlayer_OnToggleBattleSwitch : public CEvent
{
};

class CEventPlayer_OnPressSwitchDragon : public CEvent
{
};

class CEventPlayer_OnPlayerReceivedDamage : public CEvent
{
};

class CEventPlayer_OnBattleEnd : public CEvent
{
};

class CEventPlayer_TutorialFinished : public CEvent
{
public:
    explicit CEventPlayer_TutorialFinished(bool isFinished) : m_IsFinished(isFinished) {}
    const bool m_IsFinished;
};

class CEventPlayer_OpenCloudSyncResetScreen : public CEvent
{
};

class CEventPlayer_OnGameServiceLoginSuccess : public CEvent
{
};

// The back key was pressed: offer to quit.
class CEventPlayer_PlayerQuiting : public CEvent
{
};

class CEventPlayer_TouchScreen : public CEvent
{
};

class CEventPlayer_TouchReleased : public CEvent
{
public:
    explicit CEventPlayer_TouchReleased(const Vector3& releaseVector)
        : m_ReleaseVector(releaseVector)
    {
    }
    const Vector3 m_ReleaseVector;
};

// The on-screen keyboard's text so far.
class CEventPlayer_WaitForKeyboardInput : public CEvent
{
public:
    explicit CEventPlayer_WaitForKeyboardInput(std::string text) : m_Text(std::move(text)) {}
    const std::string m_Text;
};

class CEventPlayer_ShakeCamera : public CEvent
{
public:
    CEventPlayer_ShakeCamera(float shakeDuration, float shakeAmount)
        : m_ShakeDuration(shakeDuration), m_ShakeAmount(shakeAmount)
    {
    }
    const float m_ShakeDuration;
    const float m_ShakeAmount;
};

// Pay coins (an operator's coin gift from the backend).
class CEventPlayer_AddCoin : public CEvent
{
public:
    explicit CEventPlayer_AddCoin(int coinValue) : m_CoinValue(coinValue) {}
    const int m_CoinValue;
};

class CEventPlayer_OpenCrashReportScreen : public CEvent
{
public:
    explicit CEventPlayer_OpenCrashReportScreen(std::string text) : m_Text(std::move(text)) {}
    const std::string m_Text;
};

class CEventPlayer_VolumeChanged : public CEvent
{
};

}  // namespace wyrm
