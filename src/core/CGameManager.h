#pragma once

#include <cstdint>

#include "core/CSingleton.h"
#include "core/ELevelName.h"
#include "platform/DateTime.h"
#include "platform/Routine.h"

namespace wyrm
{

class CEventPlayer_ChangeScene;
class CFabEvent_EvaluateTimePassed;

// The top-level manager, alive for the whole run. It loads the save (falling back to the backup,
// then to a new game), announces that the game data has loaded, measures the away time, moves
// the run clocks and the player's countdown clocks every frame, saves on going to the
// background, on quitting, when the quit dialog opens and before a scene change, and loads
// scenes on request.
//
// Saves are guarded: none before the sign-in phase has ended, none in the first 0.5 s, and each
// file at most once per 5 s. A scene-change save needs the permit that 300 s of play grant.
class CGameManager : public CSingleton<CGameManager>
{
public:
    static constexpr const char* kResetGameKey = "ResetGame";
    static constexpr const char* kTotalTimePassedKey = "TotalTimePassed";

    // Scene values.
    bool m_DeveloperModeEnabled = false;
    bool m_ForceFinishTutorial = false;
    bool m_ForceNotFinishTutorial = false;

    // The quit dialog is open, and the screen index it was opened over.
    bool m_IsOpenCloseGameScreen = false;
    int m_LastScreenIndex = 0;
    // Permit for a scene-change or button save, granted after 300 s of play.
    bool m_CanSaveGame = false;
    float m_CanSaveGameTimer = 0.0f;

    void SaveGameData();
    void SaveBackupData();
    void SaveGame();

    static void OpenCloseGameScreen();
    static void ExitCloseGameScreen();
    static bool CanChangeScene();
    static double DateTimeToUnixTimestamp(const DateTime& dateTime);

    static double TimePassed() { return m_TimePassed; }
    static double LastTimePassed() { return m_LastTimePassed; }
    static double TotalTimePassed() { return m_TotalTimePassed; }
    static void SetTotalTimePassed(double seconds) { m_TotalTimePassed = seconds; }
    static float TotalGameSceneTime() { return m_TotalGameSceneTime; }
    static void SetTotalGameSceneTime(float seconds) { m_TotalGameSceneTime = seconds; }
    static bool IsInitLoaded() { return m_InitLoaded; }
    static bool IsMobile() { return m_IsMobile; }
    static bool HasSavedGame() { return m_HasSavedGame; }
    static bool HasSavedBackupGame() { return m_HasSavedBackupGame; }
    static CGameManager* StoredInstance() { return m_Instance; }

    // Away time from the device clock: now minus the last main save, in whole seconds.
    void EvaluateOfflineTimePassed();
    // Applies an away time to the life-time total and the countdown clocks.
    void EvaluateTimePassed(int timePassed, bool isServer);

    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt);
    void CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& evt);

    ~CGameManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSceneLoaded(const std::string& sceneName) override;

    static void ResetStatics();

private:
    Routine LoadSequence();
    Routine LateInitialisation();
    Routine RaiseFrameRateLater();
    Routine DelayedSave();
    Routine DelayedSceneLoad(ELevelName sceneName);

    static void HonourResetRequest();
    // In developer mode the tutorial switches decide whether the tutorial counts as finished,
    // whatever the save says. Applied right after loading, so the board's offline time and taps
    // already behave as after the tutorial.
    void ApplyTutorialSwitches();
    static void LoadData();
    static void StartNewGame();
    static void DecideReminders();
    static void AdvanceSaveGuard(bool& hasSaved, float& timer, float d);
    // The part of an away time the countdown clocks have not been given yet in this run.
    static double UnappliedClockTime(double awayTime, bool isServer);

    bool m_IsStoredInstance = false;

    static inline CGameManager* m_Instance = nullptr;
    static inline bool m_InitLoaded = false;
    static inline float m_TotalGameSceneTime = 0.0f;
    static inline double m_TimePassed = 0.0;
    static inline double m_LastTimePassed = 0.0;
    static inline double m_TotalTimePassed = 0.0;
    static inline bool m_IsMobile = false;
    static inline bool m_HasSavedGame = false;
    static inline float m_HasSavedGameTimer = 0.0f;
    static inline bool m_HasSavedBackupGame = false;
    static inline float m_HasSavedBackupGameTimer = 0.0f;
    // Start-up away time already given to the countdown clocks, by the device clock or the
    // server, so the second figure to arrive adds only what it exceeds the first by.
    static inline double m_StartupAwayTimeApplied = 0.0;
    static inline bool m_HasDeviceAwayTime = false;
    static inline bool m_HasServerAwayTime = false;
};

}  // namespace wyrm
