/*
 * Awake claims the stored pointer for the first object and destroys the object of any later one,
 * while ResetStatics returns the shared flags to their starting values.
 */
#include "core/GameInstance.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace wyrm
{

GameInstance::~GameInstance()
{
    // Rejected copies end here too and must leave the survivor's pointer alone.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void GameInstance::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        Object().GetScene().Destroy(Object());
        return;
    }
    m_Instance = this;
    Object().DontDestroyOnLoad();
}

void GameInstance::ResetStatics()
{
    // These values repeat the initialisers in the class, so a new static needs a line here as
    // well.
    m_CurrentSceneIndex = 0;
    m_CanStartLoadingScreen = false;
    m_IsTutorialIdleComplete = false;
    m_IsTutorialBattleComplete = false;
    m_HasWinBattle = false;
    m_PlayerAge = -1;
    m_AdTypeIndex = 0;
    m_IsRestartingGameDeleteAll = false;
    m_IsSyncingToCloud = false;
    m_IsPressedShowAchievementButton = false;
    m_PromptNewPlayerScreen = false;
    m_IsArabicText = false;
    m_TitleTop.clear();
    m_TitleMid.clear();
    m_Body.clear();
    m_GameEventIndex = EGameEvent::NONE;
    m_HasPromptGameEvent = false;
    m_HasLoadingError = false;
    m_StopCoinGemTextLerp = false;
    m_LoginDateTime = DateTime::Zero();
    m_Instance = nullptr;
}

}  // namespace wyrm
