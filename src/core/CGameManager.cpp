/*
 * Decides when progress is read, credited and written. The first object to wake claims m_Instance
 * and m_IsStoredInstance, and later copies fall out of the callbacks through those two. Awake
 * begins the load, and the 0.2 s wait after Start puts the away-time measurement behind it,
 * because that step reads the loaded login date and tutorial flag. SaveGameData writes the date
 * and total that the next start measures from. The clocks and save guards are static and so
 * outlast any one component, while the scene-change permit belongs to the object.
 */
#include "core/CGameManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/CEventManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/CGameData.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "online/FabEvents.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
constexpr float kSaveGuardSeconds = 5.0f;
constexpr float kSavePermitSeconds = 300.0f;
constexpr float kStartupGraceSeconds = 0.5f;

// Without a precision, to_chars gives the shortest text that reads back as exactly the same
// double, whatever the locale, so StoredTotalTimePassed recovers the saved value unchanged. That
// form needs at most 24 characters, well within the buffer.
std::string DecimalText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The stored life time, when there is one that reads as a number.
std::optional<double> StoredTotalTimePassed()
{
    if (!Prefs::HasKey(CGameManager::kTotalTimePassedKey))
    {
        return std::nullopt;
    }
    const std::string text = Prefs::GetString(CGameManager::kTotalTimePassedKey);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12abc" stops at the letter and is refused. The finite test
    // is needed because from_chars also accepts "inf" and "nan", and no later addition would bring
    // such a total back to a usable value.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

// Clamps before narrowing, so a gap above 2147483647 s (about 68 years) stays at that maximum
// instead of turning into an unrelated int.
int SaturateToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
}  // namespace

CGameManager::~CGameManager()
{
    // A copy rejected in Awake is destroyed too, and must not clear the pointer of the object that
    // stays.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void CGameManager::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        Object().GetScene().Destroy(Object());
        return;
    }
    m_Instance = this;
    m_IsStoredInstance = true;
    Object().DontDestroyOnLoad();
    // Must come before the load sequence, which would otherwise read the very files the request
    // wants deleted.
    HonourResetRequest();
    StartRoutine(LoadSequence());
}

void CGameManager::Start()
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    Application::SetSleepTimeoutSeconds(60);
    StartRoutine(RaiseFrameRateLater());
    m_TotalGameSceneTime = 0.0f;
    StartRoutine(LateInitialisation());
    m_IsMobile = Application::IsMobilePlatform();
}

void CGameManager::OnEnable()
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    CEventManager::AddListener(this, &CGameManager::CPlayer_OnChangeScene);
    CEventManager::AddListener(this, &CGameManager::CPlayer_OnEvaluateTimePassed);
}

void CGameManager::OnDisable()
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    CEventManager::RemoveListener(this, &CGameManager::CPlayer_OnChangeScene);
    CEventManager::RemoveListener(this, &CGameManager::CPlayer_OnEvaluateTimePassed);
}

void CGameManager::HonourResetRequest()
{
    if (Prefs::HasKey(kResetGameKey) && Prefs::GetInt(kResetGameKey) == 1)
    {
        // Both files go, so old progress cannot come back through the backup.
        CSaveLoad::Delete();
        CSaveLoad::DeleteBackup();
        // Cleared after both deletes, so the request stands until they are done and then takes
        // effect only once.
        Prefs::SetInt(kResetGameKey, 0);
    }
}

Routine CGameManager::LoadSequence()
{
    co_await WaitForSeconds{0.0001f};
    // Later scene loads run this sequence again. The flag then skips the file read, which would
    // replace live progress with the last saved state, but the loaded event is still queued for
    // the new scene.
    if (!m_InitLoaded)
    {
        LoadData();
        ApplyTutorialSwitches();
    }
    co_await WaitForSeconds{0.1f};
    CEventManager::Queue<CEventPlayer_GameDataFinishLoaded>();
    m_InitLoaded = true;
}

void CGameManager::LoadData()
{
    // A record counts as loaded only when it is complete enough to be copied whole.
    if (CSaveLoad::Load() && CSaveLoad::m_SavedGame.IsComplete())
    {
        CSaveLoad::LoadBackup();
        Log::Info("Load save data");
        CGameData::instance() = CSaveLoad::m_SavedGame;
    }
    else if (CSaveLoad::LoadBackup() && CSaveLoad::m_SavedGameBackup.IsComplete())
    {
        Log::Info("Load backup save data");
        CGameData::instance() = CSaveLoad::m_SavedGameBackup;
    }
    else
    {
        // Returns without PropagateLoadData because there is no loaded record to hand on;
        // StartNewGame sets up the player state through CreateDefaultData.
        StartNewGame();
        return;
    }
    CGameData::instance().PropagateLoadData();
}

void CGameManager::ApplyTutorialSwitches()
{
    if (!m_DeveloperModeEnabled)
    {
        return;
    }
    // With both switches on, finished wins; with neither, the loaded value stays.
    if (m_ForceFinishTutorial)
    {
        CPlayerData::m_HasFinishedTutorial = true;
    }
    else if (m_ForceNotFinishTutorial)
    {
        CPlayerData::m_HasFinishedTutorial = false;
    }
}

void CGameManager::StartNewGame()
{
    Log::Info("Create new save data");
    CSaveLoad::KeepDamagedMainFile();
    CGameData::instance() = CGameData();
    CSaveLoad::Save();
    CPlayerData::CreateDefaultData();
}

Routine CGameManager::RaiseFrameRateLater()
{
    co_await WaitForSeconds{1.0f};
    Application::SetTargetFrameRate(60);
}

Routine CGameManager::LateInitialisation()
{
    co_await WaitForSeconds{0.2f};
    GamePorts::Board().InitBoard();
    EvaluateOfflineTimePassed();
}

void CGameManager::EvaluateOfflineTimePassed()
{
    std::int64_t away = 0;
    // Without a stored total or a login date there is nothing to measure from, so the away time
    // stays 0. A device clock set back gives a negative figure, which EvaluateTimePassed raises to
    // 0, though the queued event carries it as measured.
    const bool everSaved = Prefs::HasKey(kTotalTimePassedKey) &&
                           !Prefs::GetString(kTotalTimePassedKey).empty() &&
                           !CPlayerData::m_LastLoginDate.IsZero();
    if (everSaved)
    {
        away = Clock::UtcNow().WholeSecondsSince(CPlayerData::m_LastLoginDate);
    }
    const int awaySeconds = SaturateToInt(away);
    Log::Info("offlineTimePassed " + std::to_string(awaySeconds));
    EvaluateTimePassed(awaySeconds, false);
    CEventManager::Queue<CFabEvent_EvaluateTimePassed>(awaySeconds, false);
}

void CGameManager::CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& evt)
{
    // Device figures are ignored here because EvaluateOfflineTimePassed has already applied them
    // directly before queuing the event; taking them again would count the absence twice.
    if (evt.m_IsServer)
    {
        EvaluateTimePassed(evt.m_TimePassed, true);
    }
}

// The stored total, when readable, replaces the running one before the away time is added, so two
// start-up figures with no save between them share one base. With "1000" stored, a device figure
// of 300 gives 1300, and a server figure of 310 then gives 1310, not 1610.
void CGameManager::EvaluateTimePassed(int timePassed, bool isServer)
{
    Log::Info("Time passed : " + std::to_string(timePassed));
    m_TimePassed = std::max(0, timePassed);
    if (const auto stored = StoredTotalTimePassed())
    {
        m_TotalTimePassed = *stored;
    }
    m_TotalTimePassed += m_TimePassed;
    // Until the tutorial is finished the life-time total is held at zero, in memory and in the
    // prefs. The countdown clocks below still receive the away time.
    if (!CPlayerData::m_HasFinishedTutorial)
    {
        Prefs::SetString(kTotalTimePassedKey, "0");
        m_TotalTimePassed = 0.0;
    }
    CPlayerData::AdvanceCountdownClocks(UnappliedClockTime(m_TimePassed, isServer));
    m_LastTimePassed = m_TimePassed;
    m_TimePassed = 0.0;
    if (isServer)
    {
        GamePorts::CloudSave().InitialiseOnce();
    }
}

// Each source's first figure is compared with what start-up has already applied. Device 300 then
// server 310 yields 300 and then 10; a server figure of 280 would yield 0, since clocks are not
// turned back.
double CGameManager::UnappliedClockTime(double awayTime, bool isServer)
{
    bool& seenThisKind = isServer ? m_HasServerAwayTime : m_HasDeviceAwayTime;
    if (seenThisKind)
    {
        // A later figure of the same source measures a new absence (after the background).
        return awayTime;
    }
    seenThisKind = true;
    const double unapplied = std::max(0.0, awayTime - m_StartupAwayTimeApplied);
    m_StartupAwayTimeApplied = std::max(m_StartupAwayTimeApplied, awayTime);
    return unapplied;
}

void CGameManager::Update()
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    const float d = Time::DeltaTime();
    m_TotalGameSceneTime += d;
    m_TotalTimePassed += d;
    CPlayerData::AdvanceCountdownClocks(d);
    CPlayerData::SetShowIntAdTimePassed(CPlayerData::ShowIntAdTimePassed() + d);
    // The two files have separate guards, so a main save does not block the backup save that
    // follows it directly on pause and quit.
    AdvanceSaveGuard(m_HasSavedGame, m_HasSavedGameTimer, d);
    AdvanceSaveGuard(m_HasSavedBackupGame, m_HasSavedBackupGameTimer, d);
    // The timer runs only while the permit is missing, so a new 300 s wait begins once DelayedSave
    // has spent it.
    if (!m_CanSaveGame)
    {
        m_CanSaveGameTimer += d;
        if (m_CanSaveGameTimer >= kSavePermitSeconds)
        {
            m_CanSaveGameTimer = 0.0f;
            m_CanSaveGame = true;
        }
    }
}

void CGameManager::AdvanceSaveGuard(bool& hasSaved, float& timer, float d)
{
    if (!hasSaved)
    {
        return;
    }
    timer += d;
    if (timer > kSaveGuardSeconds)
    {
        hasSaved = false;
        timer = 0.0f;
    }
}

void CGameManager::SaveGameData()
{
    // A refused request is dropped, not kept for later; the caller has to ask again.
    if (m_HasSavedGame || m_TotalGameSceneTime <= kStartupGraceSeconds ||
        !GameInstance::m_CanStartLoadingScreen)
    {
        return;
    }
    BackendPort& backend = GamePorts::Backend();
    backend.ServerChampionshipEloStatisticsUpdate();
    // Sent again with every save that passes the guards until the reward is marked as claimed.
    if (CPlayerData::m_SubscribedEmail && !CPlayerData::m_ClaimedNewsletterGemReward)
    {
        backend.SetCustomCall("NewsletterReward");
    }
    // Stamped before the record is written, because the next start measures the absence from this
    // date. The total stored below belongs to the same moment: 5000 saved now and a return 600 s
    // later give 5600.
    CPlayerData::m_LastLoginDate = Clock::UtcNow();
    CGameData::SaveGameData(false);
    Prefs::SetString(kTotalTimePassedKey, DecimalText(m_TotalTimePassed));
    backend.SetGameStartTimestamp();
    GamePorts::CloudSave().UploadSummary();
    m_HasSavedGame = true;
    m_HasSavedGameTimer = 0.0f;
}

void CGameManager::SaveBackupData()
{
    if (m_HasSavedBackupGame || m_TotalGameSceneTime <= kStartupGraceSeconds ||
        !GameInstance::m_CanStartLoadingScreen)
    {
        return;
    }
    CGameData::SaveGameData(true);
    m_HasSavedBackupGame = true;
    m_HasSavedBackupGameTimer = 0.0f;
}

void CGameManager::SaveGame()
{
    if (m_CanSaveGame)
    {
        StartRoutine(DelayedSave());
    }
}

Routine CGameManager::DelayedSave()
{
    co_await WaitForSeconds{0.02f};
    // The permit is spent even if SaveGameData then refuses. Two requests within the 0.02 s wait
    // both reach that call, and the 5 s guard stops the second write.
    m_CanSaveGame = false;
    Log::Info("Save game before the scene changes");
    SaveGameData();
}

Routine CGameManager::DelayedSceneLoad(ELevelName sceneName)
{
    // Longer than the 0.02 s wait in DelayedSave, so the save requested just before runs ahead of
    // the scene load.
    co_await WaitForSeconds{1.0f};
    SceneManager::LoadScene(SceneNameOf(sceneName));
}

void CGameManager::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt)
{
    if (!CanChangeScene())
    {
        return;
    }
    SaveGame();
    StartRoutine(DelayedSceneLoad(evt.m_SceneName));
}

void CGameManager::OnSceneLoaded(const std::string&)
{
    // Until the first load has finished, Awake's own sequence is still running, and a second one
    // beside it could load the data twice.
    if (!m_IsStoredInstance || !m_InitLoaded)
    {
        return;
    }
    HonourResetRequest();
    StartRoutine(LoadSequence());
}

void CGameManager::DecideReminders()
{
    if (CPlayerData::m_EnablePushNotification)
    {
        GamePorts::Notifications().ScheduleOfflineEarningReminder();
    }
    else
    {
        GamePorts::Notifications().CancelAllReminders();
    }
}

void CGameManager::OnApplicationPause(bool paused)
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    if (paused)
    {
        DecideReminders();
        SaveGameData();
        SaveBackupData();
        return;
    }
    // Resuming takes no device-clock figure here; it only asks the backend for its timestamp.
    GamePorts::Notifications().CancelOfflineGoldReminder();
    GamePorts::Backend().GetGameStartTimestamp();
}

void CGameManager::OnApplicationQuit()
{
    if (m_IsStoredInstance)
    {
        DecideReminders();
        GamePorts::Backend().ServerChampionshipEloStatisticsUpdate();
        GameInstance::m_CurrentSceneIndex = 0;
        SaveGameData();
        SaveBackupData();
    }
    // Runs for rejected copies as well, since it sets the flag that makes Instance() refuse from
    // now on.
    CSingleton<CGameManager>::OnApplicationQuit();
}

// The current index is kept and replaced by 0 until ExitCloseGameScreen puts it back: opened over
// screen 3, it goes 3, 0, 3. Each open needs its exit before the next one, or the kept index
// becomes 0. Reading m_Instance directly avoids creating a manager just for this.
void CGameManager::OpenCloseGameScreen()
{
    if (m_Instance == nullptr)
    {
        return;
    }
    m_Instance->m_LastScreenIndex = GameInstance::m_CurrentSceneIndex;
    GameInstance::m_CurrentSceneIndex = 0;
    m_Instance->m_IsOpenCloseGameScreen = true;
    m_Instance->SaveGameData();
}

void CGameManager::ExitCloseGameScreen()
{
    if (m_Instance == nullptr)
    {
        return;
    }
    GameInstance::m_CurrentSceneIndex = m_Instance->m_LastScreenIndex;
    m_Instance->m_IsOpenCloseGameScreen = false;
}

bool CGameManager::CanChangeScene()
{
    return m_TotalGameSceneTime > kStartupGraceSeconds;
}

double CGameManager::DateTimeToUnixTimestamp(const DateTime& dateTime)
{
    return dateTime.UnixSeconds();
}

// The base class holds its own instance pointer, separate from m_Instance, so both are cleared.
// The away-time flags must go too, or the next run's first figure would pass for a later absence
// and be applied in full.
void CGameManager::ResetStatics()
{
    CSingleton<CGameManager>::ResetStatics();
    m_Instance = nullptr;
    m_InitLoaded = false;
    m_TotalGameSceneTime = 0.0f;
    m_TimePassed = 0.0;
    m_LastTimePassed = 0.0;
    m_TotalTimePassed = 0.0;
    m_IsMobile = false;
    m_HasSavedGame = false;
    m_HasSavedGameTimer = 0.0f;
    m_HasSavedBackupGame = false;
    m_HasSavedBackupGameTimer = 0.0f;
    m_StartupAwayTimeApplied = 0.0;
    m_HasDeviceAwayTime = false;
    m_HasServerAwayTime = false;
}

}  // namespace wyrm
