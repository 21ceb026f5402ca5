#pragma once

#include <string>
#include <vector>

#include "core/CSingleton.h"
#include "core/ports/BoardScreensPort.h"
#include "core/ports/IdleModePort.h"
#include "data/ArtifactUpgradeMultiplier.h"
#include "data/BigNumberValue.h"
#include "data/EItemType.h"
#include "economy/EPowerupType.h"
#include "economy/ERankUpRewardType.h"
#include "platform/Routine.h"
#include "treasure/CrateImageAsset.h"

namespace wyrm
{

class AreaLockedScreen;
class CEventPlayer_GameDataFinishLoaded;
class GameObject;
class Image;
class OfflineIncomeScreen;
class PowerupScreen;
class SubgroupDataList;
class SwitchElementScreen;
class SwitchSpawnElement;
class Text;
class UnlockNewAreaScreen;
class UnlockNewDragonScreen;
class UnlockNewElementScreen;
class UpgradeScreen;

// The idle side of the game. Every frame (once the tutorial is finished, or earlier when the
// tutorial forces it) each open area's spawn timer runs and spawns a dragon when it fills, the
// board's income is paid once a second and the pickup timer offers a powerup now and then. It
// keeps the HUD's coin, gem, coins-per-second and spawn-level texts and its bars current, turns
// bought upgrades and equipped items into the spawn times, spawn levels and multipliers the rest
// of the game reads, counts battle wins towards the next rank and decides what a new rank
// unlocks, and opens the idle screens (powerup, offline income, unlocks, area locked).
//
// While enabled it answers the player state's questions (IdleModePort) and the board's screen
// requests (BoardScreensPort) through GamePorts.
//
// Developer keys (developer mode only): F held holds the board (releases are ignored), R
// empties the board, T resets every upgrade, S spawns a level-1 dragon of the shown area's
// kind, G fills every empty slot with dragons of random kinds and levels, N or Tab shows the
// next area in play, Left and Right browse all five areas.
class CGameMode : public CSingleton<CGameMode>, public IdleModePort, public BoardScreensPort
{
public:
    // Room for every area the idle mode can ever run, beyond the board's five.
    static constexpr int kAreaListSize = 10;
    // No upgrade makes a spawn faster than this; the upgrade screen stops the spawn-rate row at
    // the level that reaches it (MaxSpawnRateLevel).
    static constexpr float kSpawnTimeFloor = 0.5f;
    static float SpawnTimeFloor() { return kSpawnTimeFloor; }
    static constexpr int kMaxRank = 50;
    // Battle energies every rank-up brings.
    static constexpr int kRankUpBattleEnergy = 3;
    // The level-up powerup's extra spawn levels and the speed-up powerup's timer speed.
    static constexpr int kLevelUpPowerupLevels = 2;
    static constexpr float kSpeedUpPowerupSpeed = 2.0f;
    // After a pickup found no free slot the timer runs this much faster until the next try.
    static constexpr float kPowerupRetrySpeed = 3.0f;
    // Coins the developer's money button adds: 300 T.
    static constexpr float kInfiniteMoneyValue = 300.0f;
    static constexpr int kInstantLevelUpWins = 999;

    // --- Scene values (tuning, read from assets/config/economy.json)
    // One upgrade table for all areas (group 0) instead of one per area.
    bool m_UpgradeIsUniversal = true;
    // Runs the timers and income before the tutorial is finished (the tutorial sets it).
    bool m_TutorialForceStartTick = false;
    float m_BaseSpawnTime = 10.0f;
    int m_UpgradeSpawnLevelPercent = 5;
    // The common growth of upgrade prices.
    float m_UpgradeRateOfChange = 1.07f;
    // Coins per second of a level-1 dragon.
    float m_CoinValueEachLevel = 18.0f;
    int m_TimePerBattleEnergy = 300;
    // Wins needed per rank, from rank 1 on.
    std::vector<int> m_RankUpWinAmountRequired;
    // Entry i is the reward for reaching rank i + 2.
    std::vector<ERankUpRewardType> m_RankUpRewardList;
    float m_AtkPowerScaling = 2.0f;
    // Skills are paid from one energy meter of the side instead of each dragon's own.
    bool m_IsEnergyShared = false;
    float m_PowerupSpawnTimerMax = 30.0f;
    float m_MainMenuButtonLinkingUISelectedScaleUpAmount = 1.3f;
    // When not 0, forces the current scene index at start.
    int m_DebugGameMode = 0;
    // This scene is the main screen (the newsletter reward is checked there).
    bool m_IsMainMenuScreen = true;
    // Item names and bonus percentages per level.
    CrateImageAsset m_ArtifactUpgradeInfoSO;

    // --- Screens and HUD parts (set by the scene; any may be missing)
    PowerupScreen* m_PowerupScreen = nullptr;
    OfflineIncomeScreen* m_OfflineIncomeScreen = nullptr;
    SwitchElementScreen* m_SwitchElementScreen = nullptr;
    UnlockNewElementScreen* m_UnlockNewElementScreen = nullptr;
    UnlockNewAreaScreen* m_UnlockNewAreaScreen = nullptr;
    UnlockNewDragonScreen* m_UnlockNewDragonScreen = nullptr;
    AreaLockedScreen* m_AreaLockedScreen = nullptr;
    UpgradeScreen* m_UpgradeScreen = nullptr;
    // The next-spawn widget.
    SwitchSpawnElement* m_SwitchSpawnElement = nullptr;
    GameObject* m_IdleUIGroup = nullptr;
    // The battle selection; while there is none the idle HUD stays on a battle press.
    GameObject* m_BattleUIGroup = nullptr;
    Text* m_TotalCoin = nullptr;
    Text* m_GemText = nullptr;
    Text* m_CoinPerSecondText = nullptr;
    Text* m_SpawnLevelText = nullptr;
    Image* m_SpawnTimerBar = nullptr;
    // The next-area button's label: the number of the area shown.
    Text* m_AreaNumberText = nullptr;
    // The rank-and-wins bar.
    Text* m_RankText = nullptr;
    Text* m_WinText = nullptr;
    Image* m_RankWinBar = nullptr;
    // The powerup countdown: its group, the fill bar and one picture per EPowerupType.
    GameObject* m_CountdownTimerGrp = nullptr;
    Image* m_CountdownTimerBar = nullptr;
    std::vector<GameObject*> m_CountdownPowerupImage;
    // One background per area, in area order.
    std::vector<Image*> m_BackgroundImageList;

    // --- Run state
    // Per area: the running spawn timer, the spawn time after upgrades, the spawn time before
    // the spawn-rate upgrade, and the kind the area spawns.
    std::vector<float> m_SpawnTimer = std::vector<float>(kAreaListSize, 0.0f);
    std::vector<float> m_SpawnTime = std::vector<float>(kAreaListSize, m_BaseSpawnTime);
    std::vector<float> m_SpawnTimeBase = std::vector<float>(kAreaListSize, m_BaseSpawnTime);
    std::vector<int> m_SpawnIndex = std::vector<int>(kAreaListSize, 0);
    // Per upgrade group: extra spawn levels of the level-up powerup.
    std::vector<int> m_SpawnLevelAdd = std::vector<int>(kAreaListSize, 0);
    // Kind and spawn level of the area shown.
    int m_CurrentSpawnIndex = 0;
    int m_CurrentSpawnLevel = 1;
    // The board's income per second before multipliers.
    BigNumberValue m_CoinValuePerSecond;
    float m_AddCoinTimer = 0.0f;
    float m_SpawnTimerSpeed = 1.0f;
    ArtifactUpgradeMultiplier m_ItemUpgradeMultiplierList;

    // Powerups: the timed one running (None when none), its elapsed and total time, and the
    // area shown when it started.
    EPowerupType m_PowerupType = EPowerupType::None;
    float m_PowerupTimer = 0.0f;
    float m_PowerupTimerMax = 0.0f;
    int m_PowerUpActivatedSubGroupIndex = 0;
    // A new pickup may be placed: false from placing one until its powerup has ended.
    bool m_CanSpawnPowerup = true;
    float m_PowerupSpawnTimer = 0.0f;
    float m_PowerupSpawnTimerSpeed = 1.0f;

    // Set while a powerup pickup lies on the board or its reward is in progress; the pickup
    // timer places no other meanwhile.
    static inline bool m_IsPowerupSpawned = false;
    // Set once the idle mode has initialised (the loading screen and the shop wait for it).
    static inline bool m_FinishLoading = false;

    // --- Lifecycle
    // Registers the ports and hears the game-data event while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Picks up the board's total and shows the shown area's background.
    void Start() override;
    // The developer keys, then the idle tick of the frame, then the coin and gem labels.
    void Update() override;
    // The idle tick over `deltaTime` seconds of game time: powerup timer, spawn timers, income
    // and their HUD parts. Nothing until the tutorial is finished, unless it forces the tick.
    void Tick(float deltaTime);
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
    // Takes the player's spawn kinds, items and upgrades into the idle mode and sets the HUD.
    void Init();
    // With the tutorial skipped in developer mode, a game that never went through it starts as
    // the tutorial would have left it (idle data reset, a first element owned).
    void StartGameWithoutTutorial();

    // --- Income and texts
    // The board's total, then times the earning perk level + 1 and the earning item factor.
    BigNumberValue GetCoinValuePerSecond() const;
    // The total to 0 and its label to "+0/s".
    void ResetCoinPerSecond();
    void UpdateCoinPerSecond(BigNumberValue value);
    // "+1.2 K/s": what the coins-per-second label shows.
    std::string GetCoinPerSecondText() const;
    // Rewrites the coins-per-second label (when the scene has one).
    void UpdateCoinPerSecondText();
    // IdleModePort.
    void UpdateCurrentCoinText() override;
    void UpdateGemAmount() override;
    float TimePerBattleEnergy() const override;
    const std::vector<int>& RankUpWinAmountRequired() const override;

    // --- Upgrades, spawn levels and spawn times
    // The upgrade group of an area: 0 when all areas share one, else the area's own.
    static int GetUpgradeIsUniversal(int groupIndex);
    // The bought upgrades changed: spawn level and spawn times follow.
    void EvaluateUpgradeStat();
    // Makes `spawnIndex` the shown area's kind, recomputes its spawn level and every area's
    // spawn time and updates the next-spawn widget.
    void UpdateCurrentSpawnIndexAndLevel(int spawnIndex);
    // The level an area's next dragon spawns at, the level-up powerup included, within 1..30.
    int GetSpawnLevelOf(int area) const;
    // A spawn time after `reduction` seconds of upgrades, never below the floor.
    static float SpawnTimeAfterReduction(float spawnTimeBase, float reduction);
    // The first spawn-rate level whose spawn time reaches the floor; levels above it buy nothing.
    int MaxSpawnRateLevel() const;

    // --- Areas and elements
    // Shows area `index` when the board agrees; the spawn widget, upgrade screen and background
    // follow.
    void GoToMonsterGroup(int index);
    // Shows the next area in play, or the area-locked screen when there is none.
    void OnPressSwapMonsterGroup();
    // Shows only the shown area's background.
    void EvaluateBackground();
    // Makes element `index` mod 4 the shown area's spawn kind.
    void SwitchSpawnMonsterElement(int index);
    // A newly opened area spawns the owned element with the highest index.
    void UnlockedNewArea(int subGroupIndex);
    // The new-dragon check after a merge (BoardScreensPort): the first time a kind reaches a
    // level the new-dragon screen presents it.
    void EvaluateNewMonsterUnlocked(int index, int level) override;
    void OnPressOpenSwitchElementScreen();

    // --- Ranks and modes
    // A won battle: one more win, and a rank-up when enough are in (not past rank 50).
    void OnBattleWin();
    // What the rank just reached brings: three battle energies and at most one unlock, else the
    // rank's reward.
    void EvaluateRankUpUnlockable();
    // Rewrites the rank-and-wins bar.
    void EvaluateRankAndWinBar();
    // Back from a battle: the idle HUD shows and a pending win counts.
    void OnEnterIdleMode();
    // The loading screen covers the change; the battle starts 1.5 s later.
    void StartBattleMode();
    void OnPressIdleOrBattleMode(bool isBattleMode);

    // --- Resets and the tutorial's switches
    // The idle data reset: owned elements, discoveries, player data, timers and the board.
    void ResetGameData();
    // The tutorial's spawn speed; a speed that is negative or no number is refused.
    void ForceSpawnTimerSpeed(float speed);
    void ForceCanDragToOtherSlot(bool canDrag);

    // --- Items
    // Every multiplier back to "no items", then the bonus of every equipped item in slot order.
    void EvaluateArtifactEquipped();
    void EvaluateArtifactStatChanges(EItemType itemType);

    // --- Powerups
    // The countdown of a running powerup, else the pickup timer (part of the tick).
    void EvaluatePowerupTimer(float deltaTime);
    void StartPowerup(EPowerupType powerupType, float maxTime);
    // The pickup is used up: timers back to normal and the pickup timer may place the next.
    void EndPowerup();
    // BoardScreensPort: a pickup was tapped; the board found offline income.
    void OpenPowerupScreen() override;
    void OpenOfflineIncomeScreen(BigNumberValue income) override;

    // --- Developer actions; each does nothing unless developer mode is on.
    void OnPressResetGame();
    void OnPressInfiniteMoney();
    void DebugOnPressInstantLevelUp();
    void Debug_RemoveAllMonsterPress();
    void DebugSpawnMonsterPress();
    void DebugFillBoardPress();

    static void ResetStatics();

private:
    static bool IsDeveloperMode();
    // Whether the idle tick runs this frame.
    bool IsTicking() const;
    void ReadDeveloperKeys();
    void TickSpawnTimers(float deltaTime);
    void TickIncome(float deltaTime);
    void UpdateSpawnLevelText();
    void UpdateSpawnTimerBar();
    void UpdateAreaNumberText();
    void UpdateSpawnElementWidget();
    // The spawn kind, upgrade screen, background and HUD follow a newly shown area.
    void OnShownAreaChanged();
    // Spawn timer speed back to 1 and the level-up bonus off its group.
    void ClearTimedPowerupEffects();
    // Shows the countdown group with only the picture of `type`, or hides it.
    void ShowCountdown(EPowerupType type, bool show);
    // The player's upgrade table row of an area's upgrade group.
    const SubgroupDataList& UpgradeRowOf(int area) const;
    Routine StartBattleModeAfterDelay();
    // The screens; each writes a line instead when the scene has no such screen.
    void OpenAreaLockedScreen();
    void OpenUnlockNewElementScreen();
    void OpenUnlockNewAreaScreen();
    void OpenUnlockNewDragonScreen(int index, int level);
    void NotifyUpgradeScreenOfAreaChange();

    // What the coin and gem labels show, so they are rewritten only on a change.
    BigNumberValue m_ShownCoins{ENumberNotation::None, -1.0f};
    int m_ShownGems = -1;
};

}  // namespace wyrm
