#pragma once

#include <string>

#include "online/EGameEvent.h"
#include "platform/Component.h"
#include "platform/DateTime.h"

namespace wyrm
{

// Run-wide flags shared by many subsystems; never saved. The component itself only keeps the
// first instance alive across scene loads and destroys later copies.
class GameInstance : public Component
{
public:
    // Screen the current scene was opened for; 0 is the main screen.
    static inline int m_CurrentSceneIndex = 0;
    // The sign-in phase has ended; no save is written before.
    static inline bool m_CanStartLoadingScreen = false;
    static inline bool m_IsTutorialIdleComplete = false;
    static inline bool m_IsTutorialBattleComplete = false;
    // A battle was won; consumed when returning to idle.
    static inline bool m_HasWinBattle = false;
    // Days between the account's first and last login, from the backend; -1 until known.
    static inline int m_PlayerAge = -1;
    static inline int m_AdTypeIndex = 0;
    static inline bool m_IsRestartingGameDeleteAll = false;
    static inline bool m_IsSyncingToCloud = false;
    static inline bool m_IsPressedShowAchievementButton = false;
    static inline bool m_PromptNewPlayerScreen = false;
    static inline bool m_IsArabicText = false;
    // The current news item from the backend.
    static inline std::string m_TitleTop;
    static inline std::string m_TitleMid;
    static inline std::string m_Body;
    static inline EGameEvent m_GameEventIndex = EGameEvent::NONE;
    // The news' game-event panel was shown in this run.
    static inline bool m_HasPromptGameEvent = false;
    // Set while a loaded record is being copied into the player state.
    static inline bool m_HasLoadingError = false;
    // Coin and gem labels jump to their value instead of counting up (a gift just arrived).
    static inline bool m_StopCoinGemTextLerp = false;
    // The account's last login, in local time, from the backend.
    static inline DateTime m_LoginDateTime = DateTime::Zero();

    ~GameInstance() override;
    void Awake() override;

    static void ResetStatics();

private:
    static inline GameInstance* m_Instance = nullptr;
};

}  // namespace wyrm
