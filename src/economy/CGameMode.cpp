/*
 * Runs the idle part of the game: it spawns dragons per area, pays income, times powerups, handles
 * rank-ups and unlocks, and keeps the HUD labels in step. The game-data-loaded event leads to
 * Init, which copies the spawn kinds from CPlayerData and derives spawn times, item multipliers
 * and labels; from then on Update drives Tick each frame. Lasting progress lives in CPlayerData
 * and the board in MonsterManager, while this class holds the timers and derived figures. Those
 * figures are not recomputed on reading, so code that changes upgrades, spawn kinds or equipped
 * items must call the matching Evaluate or Update method afterwards. Missing widgets and screens
 * are skipped or replaced by a fallback.
 */
#include "economy/CGameMode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "board/AreaLockedScreen.h"
#include "board/MonsterManager.h"
#include "board/SwitchElementScreen.h"
#include "board/SwitchSpawnElement.h"
#include "board/UnlockNewAreaScreen.h"
#include "board/UnlockNewDragonScreen.h"
#include "board/UnlockNewElementScreen.h"
#include "core/CEventManager.h"
#include "core/CGameManager.h"
#include "core/GameInstance.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "data/SubgroupDataList.h"
#include "economy/OfflineIncomeScreen.h"
#include "economy/PowerupScreen.h"
#include "economy/UpgradeScreen.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
// The battle starts 1.5 s after the 3 s loading screen is requested, so the switch falls inside
// the loading time. Keep the delay the shorter of the two.
constexpr float kBattleLoadingSeconds = 3.0f;
constexpr float kBattleStartDelaySeconds = 1.5f;

int ShownArea()
{
    // The clamp makes the result a valid index into the per-area lists of kAreaListSize entries,
    // whatever the board's current index holds.
    return std::clamp(MonsterManager::m_CurrentSubGroupIndex, 0, CGameMode::kAreaListSize - 1);
}

bool IsAreaIndex(int area)
{
    return area >= 0 && area < CGameMode::kAreaListSize;
}

bool OwnsElement(int element)
{
    const auto& owned = CPlayerData::m_UnlockedDragonElement;
    // An element beyond the end of a short list counts as not owned.
    return element >= 0 && element < static_cast<int>(owned.size()) && owned[element];
}

// The player state's copy of an area's spawn kind; a short list (an old record) grows first.
void StorePlayerSpawnIndex(int area, int kind)
{
    auto& kinds = CPlayerData::m_SpawnIndex;
    if (static_cast<int>(kinds.size()) <= area)
    {
        // Growing keeps the kinds already stored and gives the added areas kind 0. The new size is
        // enough because both callers pass an index from 0 to kAreaListSize - 1.
        kinds.resize(CGameMode::kAreaListSize, 0);
    }
    kinds[area] = kind;
}

// The three main stones report what they add (10 % a level as the stone's label reads).
void LogStoneBonus(const char* stone, const char* stat, int level)
{
    // The percentage here is log text alone; the factor applied comes from
    // m_ArtifactUpgradeInfoSO. The 10LL widens the product so that a very high level cannot
    // overflow int.
    Log::Info(std::string("EvaluateArtifactStatChanges ") + stone + " level : " +
              std::to_string(level) + " " + stat + " + " + std::to_string(level * 10LL) + "%");
}

void SetActive(GameObject* object, bool active)
{
    if (object != nullptr)
    {
        object->SetActive(active);
    }
}
}  // namespace

// --- Lifecycle

void CGameMode::OnEnable()
{
    CEventManager::AddListener(this, &CGameMode::CPlayer_OnGameDataFinishLoaded);
    // The mode serves as two ports, and the cast tells Use which of them is being set. OnDisable
    // uses the same casts to compare and clear them separately.
    GamePorts::Use(static_cast<IdleModePort*>(this));
    GamePorts::Use(static_cast<BoardScreensPort*>(this));
}

void CGameMode::OnDisable()
{
    CEventManager::RemoveListener(this, &CGameMode::CPlayer_OnGameDataFinishLoaded);
    // Another idle mode (or a test's recorder) may have taken a port meanwhile; it keeps it.
    if (&GamePorts::IdleMode() == static_cast<IdleModePort*>(this))
    {
        GamePorts::Use(static_cast<IdleModePort*>(nullptr));
    }
    if (&GamePorts::BoardScreens() == static_cast<BoardScreensPort*>(this))
    {
        GamePorts::Use(static_cast<BoardScreensPort*>(nullptr));
    }
}

void CGameMode::Start()
{
    MonsterManager::UpdateCoinPerSecond();
    EvaluateBackground();
    UpdateCurrentCoinText();
    UpdateGemAmount();
}

void CGameMode::Update()
{
    if (IsDeveloperMode())
    {
        ReadDeveloperKeys();
    }
    Tick(Time::DeltaTime());
    // Coins and gems also change outside the idle tick (shop, rewards, loading); the labels
    // follow within the frame, rewritten only when the figure changed.
    UpdateCurrentCoinText();
    UpdateGemAmount();
}

void CGameMode::Tick(float deltaTime)
{
    if (!IsTicking())
    {
        return;
    }
    // The powerup timer runs before the spawn timers, so a powerup that ends in this frame has
    // already lost its speed and extra levels when the timers advance. The bar comes after the
    // spawns and shows the timers as they were left.
    EvaluatePowerupTimer(deltaTime);
    UpdateSpawnLevelText();
    TickSpawnTimers(deltaTime);
    UpdateSpawnTimerBar();
    TickIncome(deltaTime);
}

bool CGameMode::IsTicking() const
{
    // Until the tutorial is finished, neither spawns nor income run unless the tutorial sets
    // m_TutorialForceStartTick.
    return CPlayerData::m_HasFinishedTutorial || m_TutorialForceStartTick;
}

void CGameMode::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt)
{
    (void)evt;
    if (m_DebugGameMode != 0)
    {
        // This has to happen before Init, which picks the music by the scene index. A value of 0
        // leaves the index as it is.
        GameInstance::m_CurrentSceneIndex = m_DebugGameMode;
    }
    Init();
}

void CGameMode::Init()
{
    m_FinishLoading = true;
    ShowCountdown(EPowerupType::None, false);
    SetActive(m_IdleUIGroup, true);
    SetActive(m_BattleUIGroup, false);
    // A short list (an old or damaged record) would leave areas without a spawn kind.
    if (CPlayerData::m_SpawnIndex.size() > 9)
    {
        // Entries past kAreaListSize are ignored. With nine entries or fewer the whole copy is
        // skipped and m_SpawnIndex keeps the kinds it had. Replacing a bad kind below changes this
        // copy, not the list in CPlayerData.
        m_SpawnIndex.assign(CPlayerData::m_SpawnIndex.begin(),
                            CPlayerData::m_SpawnIndex.begin() + kAreaListSize);
        for (int& kind : m_SpawnIndex)
        {
            // Only the four spawnable kinds spawn; anything else in a record spawns Fire.
            kind = (kind >= 0 && kind < BoardLimits::kSpawnableKindCount) ? kind : 0;
        }
    }
    SoundManager::BlendToMusic(
        GameInstance::m_CurrentSceneIndex != 0 ? "BGM_FightLoop" : "BGM_MainMenu", 1.0f);
    // This may reset the player's data, so it runs before the Evaluate and Update calls that
    // derive figures from that data. It also needs m_SpawnIndex filled, because the reset
    // recomputes the spawn times.
    StartGameWithoutTutorial();
    EvaluateArtifactEquipped();
    EvaluateUpgradeStat();
    EvaluateBackground();
    EvaluateRankAndWinBar();
    UpdateAreaNumberText();
    UpdateCurrentCoinText();
    UpdateGemAmount();
    UpdateCoinPerSecondText();
    if (m_IsMainMenuScreen && CPlayerData::m_SubscribedEmail &&
        !CPlayerData::m_ClaimedNewsletterGemReward)
    {
        GamePorts::Backend().CheckNewsletterReward();
    }
}

// --- Spawning and income

void CGameMode::TickSpawnTimers(float deltaTime)
{
    // The powerup speed and the item factor speed up the timer and leave the spawn time alone. A
    // frame of 0.02 s at speed 2 and factor 1.5 advances a timer by 0.06 s.
    const float step =
        deltaTime * m_SpawnTimerSpeed * m_ItemUpgradeMultiplierList.m_SpawnRateUpgrade;
    // The unlocked index is inclusive: 0 runs one area, 2 runs three. The minimum keeps a too
    // large stored index inside the timer lists.
    const int lastArea = std::min(CPlayerData::m_UnlockedSubgroupIndex, kAreaListSize - 1);
    for (int area = 0; area <= lastArea; ++area)
    {
        m_SpawnTimer[area] += step;
        if (m_SpawnTimer[area] < m_SpawnTime[area])
        {
            continue;
        }
        // A full area holds its timer at the spawn time, so the dragon comes in the first
        // frame a slot frees.
        const int level = GetSpawnLevelOf(area);
        const bool added = MonsterManager::AddMonster(area, m_SpawnIndex[area], level, true);
        // After a spawn the timer restarts from 0 and the excess is dropped, so an area gains at
        // most one timed spawn per frame, even after a long one.
        m_SpawnTimer[area] = added ? 0.0f : m_SpawnTime[area];
        if (added)
        {
            Log::Info("Spawned kind " + std::to_string(m_SpawnIndex[area]) + " level " +
                      std::to_string(level) + " in area " + std::to_string(area));
        }
    }
}

void CGameMode::TickIncome(float deltaTime)
{
    m_AddCoinTimer += deltaTime;
    if (m_AddCoinTimer < 1.0f)
    {
        return;
    }
    // The excess over a second is dropped: income is paid per whole tick, not per second.
    m_AddCoinTimer = 0.0f;
    CPlayerData::AddCoin(GetCoinValuePerSecond());
    UpdateCurrentCoinText();
    UpdateCoinPerSecondText();
}

BigNumberValue CGameMode::GetCoinValuePerSecond() const
{
    // The scaling works on a copy, so m_CoinValuePerSecond stays the unscaled sum and repeated
    // calls do not compound. Permanent earning level n multiplies by n + 1: a sum of 100 at level
    // 2 with an item factor of 1.5 gives 100 x 3 x 1.5 = 450.
    BigNumberValue perSecond = m_CoinValuePerSecond;
    BigNumberValue::Scale(perSecond, static_cast<float>(CPlayerData::m_PermaEarningLevel + 1));
    BigNumberValue::Scale(perSecond, m_ItemUpgradeMultiplierList.m_EarningUpgrade);
    return perSecond;
}

void CGameMode::ResetCoinPerSecond()
{
    m_CoinValuePerSecond = BigNumberValue{};
}

void CGameMode::UpdateCoinPerSecond(BigNumberValue value)
{
    // Adds to the running sum and does not replace it. A full recount must start with
    // ResetCoinPerSecond, or earlier contributions count twice.
    BigNumberValue::Add(m_CoinValuePerSecond, value);
}

std::string CGameMode::GetCoinPerSecondText() const
{
    return BigNumberValue::GetCoinValueString(GetCoinValuePerSecond(), true, "/s", "+");
}

void CGameMode::UpdateCoinPerSecondText()
{
    if (m_CoinPerSecondText != nullptr)
    {
        m_CoinPerSecondText->SetText(GetCoinPerSecondText());
    }
}

void CGameMode::UpdateCurrentCoinText()
{
    if (m_TotalCoin == nullptr)
    {
        return;
    }
    const BigNumberValue coins = CPlayerData::CurrentCoin();
    // Both parts are compared because the same value under another notation is a different amount.
    // m_ShownCoins remembers what the label was last given, so text written to the label from
    // elsewhere stays until the coins change.
    if (coins.notation == m_ShownCoins.notation && coins.value == m_ShownCoins.value)
    {
        return;
    }
    m_ShownCoins = coins;
    m_TotalCoin->SetText(
        BigNumberValue::GetCoinValueString(coins.notation, coins.value, false, "", ""));
}

void CGameMode::UpdateGemAmount()
{
    if (m_GemText != nullptr && CPlayerData::GemAmount() != m_ShownGems)
    {
        m_ShownGems = CPlayerData::GemAmount();
        m_GemText->SetText(std::to_string(m_ShownGems));
    }
}

float CGameMode::TimePerBattleEnergy() const
{
    return static_cast<float>(m_TimePerBattleEnergy);
}

const std::vector<int>& CGameMode::RankUpWinAmountRequired() const
{
    return m_RankUpWinAmountRequired;
}

// --- Upgrades, spawn levels and spawn times

int CGameMode::GetUpgradeIsUniversal(int groupIndex)
{
    // The result is a row index, not a yes or no: 0 when one upgrade row serves all areas or no
    // mode exists, otherwise the group passed in. It follows the same rule as UpgradeRowOf.
    const CGameMode* mode = Instance();
    return (mode == nullptr || mode->m_UpgradeIsUniversal) ? 0 : groupIndex;
}

const SubgroupDataList& CGameMode::UpgradeRowOf(int area) const
{
    // Rows missing from a damaged record read as nothing bought.
    static const SubgroupDataList kNothingBought;
    // The returned reference may point into CPlayerData's list, so use it at once and do not hold
    // it across code that resizes or replaces the list. The fallback is static and therefore
    // outlives the call.
    const int row = m_UpgradeIsUniversal ? 0 : area;
    const auto& rows = CPlayerData::m_UpgradeList;
    return (row >= 0 && row < static_cast<int>(rows.size())) ? rows[row] : kNothingBought;
}

void CGameMode::EvaluateUpgradeStat()
{
    // Call this after upgrade levels change. It passes the shown area's own kind on, so the
    // selection stays the same while the level and spawn times are worked out again.
    UpdateCurrentSpawnIndexAndLevel(m_SpawnIndex[ShownArea()]);
}

// Sets the displayed kind and level for the shown area and recomputes the spawn time of all areas.
// It does not store spawnIndex in m_SpawnIndex, which the spawn times are read from, so a caller
// that changes the kind must store it there first. The level set here leaves out the powerup's
// extra levels; GetSpawnLevelOf includes them.
void CGameMode::UpdateCurrentSpawnIndexAndLevel(int spawnIndex)
{
    m_CurrentSpawnIndex = spawnIndex;
    m_CurrentSpawnLevel =
        std::clamp(UpgradeRowOf(ShownArea()).GetSpawnLevel(spawnIndex, m_UpgradeSpawnLevelPercent),
                   1, BoardLimits::kMaxLevel);
    UpdateSpawnElementWidget();
    for (int area = 0; area < kAreaListSize; ++area)
    {
        const float reduction = UpgradeRowOf(area).GetSpawnRateReduction(m_SpawnIndex[area]);
        // Starts from the area's base time each time, so repeated calls do not shorten it further.
        // A base of 5 s with 12 rate levels gives 5 - 1.2 = 3.8 s, as long as that is above the
        // floor.
        m_SpawnTime[area] = SpawnTimeAfterReduction(m_SpawnTimeBase[area], reduction);
    }
    UpdateSpawnLevelText();
}

int CGameMode::GetSpawnLevelOf(int area) const
{
    if (!IsAreaIndex(area))
    {
        return 1;
    }
    // Held in 64 bits because GetSpawnLevel can return the largest int, and adding the powerup's
    // levels to that would overflow.
    const long long bought =
        UpgradeRowOf(area).GetSpawnLevel(m_SpawnIndex[area], m_UpgradeSpawnLevelPercent);
    // StartPowerup and ClearTimedPowerupEffects choose the entry by the same rule. With universal
    // upgrades they share entry 0, so a level powerup then counts in all areas.
    const int group = m_UpgradeIsUniversal ? 0 : area;
    // The board adds its own +1 chance and clamps that to 30 as well.
    return static_cast<int>(
        std::clamp<long long>(bought + m_SpawnLevelAdd[group], 1, BoardLimits::kMaxLevel));
}

float CGameMode::SpawnTimeAfterReduction(float spawnTimeBase, float reduction)
{
    const float spawnTime = spawnTimeBase - reduction;
    // Written so that a time that is no number also lands on the floor.
    return spawnTime > kSpawnTimeFloor ? spawnTime : kSpawnTimeFloor;
}

int CGameMode::MaxSpawnRateLevel() const
{
    const float span = m_BaseSpawnTime - kSpawnTimeFloor;
    // The negated test also catches a span that is not a number, which a plain span <= 0 would let
    // through.
    if (!(span > 0.0f))
    {
        return 0;
    }
    // Start just below the level the span suggests and step up with the game's own float
    // rule, so the answer is the level at which the spawn time really reaches the floor.
    SubgroupDataList probe;
    // The reference points into the probe, so raising level in the loop changes what
    // GetSpawnRateReduction returns on the next test.
    int& level = probe.m_AllElementUpgradeList[0].m_UpgradeList[UpgradeDataList::kSpawnRateIndex];
    // A level takes off 0.1 s, so a span of 4 s suggests 40 levels and the search starts at 39.
    // The cap of a million is applied before the cast, since converting a float too large for int
    // is undefined.
    level = std::max(0, static_cast<int>(std::min(span * 10.0f, 1.0e6f)) - 1);
    while (SpawnTimeAfterReduction(m_BaseSpawnTime, probe.GetSpawnRateReduction(0)) >
           kSpawnTimeFloor)
    {
        ++level;
    }
    return level;
}

void CGameMode::UpdateSpawnLevelText()
{
    if (m_SpawnLevelText != nullptr)
    {
        const std::string text = std::to_string(GetSpawnLevelOf(ShownArea()));
        // Tick calls this each frame, so the label is left alone while its text is already right.
        if (m_SpawnLevelText->m_Text != text)
        {
            m_SpawnLevelText->SetText(text);
        }
    }
}

void CGameMode::UpdateSpawnTimerBar()
{
    if (m_SpawnTimerBar != nullptr)
    {
        const int area = ShownArea();
        // A spawn time of 0 shows a full bar and avoids dividing by zero.
        const float fill = m_SpawnTime[area] > 0.0f ? m_SpawnTimer[area] / m_SpawnTime[area] : 1.0f;
        m_SpawnTimerBar->m_FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

void CGameMode::UpdateAreaNumberText()
{
    if (m_AreaNumberText != nullptr)
    {
        m_AreaNumberText->SetText(std::to_string(ShownArea() + 1));
    }
}

// --- Areas and elements

void CGameMode::GoToMonsterGroup(int index)
{
    // -1 is refused because EvaluateSwapMonsterGroup takes it as a swap without a named target,
    // the way OnPressSwapMonsterGroup uses it. When the board declines the swap, nothing is
    // refreshed.
    if (index != -1 && MonsterManager::EvaluateSwapMonsterGroup(index))
    {
        OnShownAreaChanged();
    }
}

void CGameMode::OnPressSwapMonsterGroup()
{
    if (MonsterManager::EvaluateSwapMonsterGroup(-1))
    {
        OnShownAreaChanged();
    }
    else
    {
        OpenAreaLockedScreen();
    }
}

void CGameMode::OnShownAreaChanged()
{
    // The spawn kind, level and times are brought up to date first, so the upgrade screen is
    // notified when the new area's figures are already in place.
    UpdateCurrentSpawnIndexAndLevel(m_SpawnIndex[ShownArea()]);
    NotifyUpgradeScreenOfAreaChange();
    EvaluateBackground();
    UpdateAreaNumberText();
    UpdateSpawnTimerBar();
}

void CGameMode::EvaluateBackground()
{
    // The index is used unclamped here: one that matches no entry hides all the backgrounds, where
    // ShownArea would pick the nearest area.
    const int shown = MonsterManager::m_CurrentSubGroupIndex;
    for (int area = 0; area < static_cast<int>(m_BackgroundImageList.size()); ++area)
    {
        if (m_BackgroundImageList[area] != nullptr)
        {
            m_BackgroundImageList[area]->Object().SetActive(area == shown);
        }
    }
}

void CGameMode::SwitchSpawnMonsterElement(int index)
{
    // Wraps in both directions, so a caller can step past either end. With four kinds, 4 becomes
    // 0, and -1 becomes (-1 + 4) % 4 = 3, where a plain remainder would stay negative.
    const int element =
        ((index % BoardLimits::kSpawnableKindCount) + BoardLimits::kSpawnableKindCount) %
        BoardLimits::kSpawnableKindCount;
    const int area = ShownArea();
    m_CurrentSpawnIndex = element;
    // The kind is kept both here, where spawning reads it, and in the player state, from which
    // Init restores it. The two must change together, and before the update below, which reads
    // m_SpawnIndex for the spawn times.
    m_SpawnIndex[area] = element;
    StorePlayerSpawnIndex(area, element);
    UpdateCurrentSpawnIndexAndLevel(element);
}

void CGameMode::UnlockedNewArea(int subGroupIndex)
{
    // Area 0 is refused as well, because the fallback kind below is read from the area before.
    if (subGroupIndex < 1 || subGroupIndex >= kAreaListSize)
    {
        Log::Warning("UnlockedNewArea: no area " + std::to_string(subGroupIndex));
        return;
    }
    // The loop has no early exit, so the highest owned kind wins: owning 0 and 2 gives 2. The
    // previous area's kind remains if none is owned.
    int element = m_SpawnIndex[subGroupIndex - 1];
    for (int candidate = 0; candidate < BoardLimits::kSpawnableKindCount; ++candidate)
    {
        if (OwnsElement(candidate))
        {
            element = candidate;
        }
    }
    m_CurrentSpawnIndex = element;
    m_SpawnIndex[subGroupIndex] = element;
    StorePlayerSpawnIndex(subGroupIndex, element);
    UpdateCurrentSpawnIndexAndLevel(element);
}

void CGameMode::EvaluateNewMonsterUnlocked(int index, int level)
{
    auto& lines = CPlayerData::m_MonsterUnlockedList;
    if (index < 0 || index >= static_cast<int>(lines.size()))
    {
        return;
    }
    auto& levels = lines[index].m_MonsterLevelList;
    // The level list doubles as the record of what has been announced, so a kind and level already
    // in it opens no second screen.
    if (std::find(levels.begin(), levels.end(), level) != levels.end())
    {
        return;
    }
    // levels is a reference into CPlayerData and is used again after this call, so the screen must
    // not replace or resize the unlocked list while opening.
    OpenUnlockNewDragonScreen(index, level);
    levels.push_back(level);
}

// --- Ranks and modes

void CGameMode::OnBattleWin()
{
    Log::Info("OnBattleWin");
    // The count stops at INT_MAX, as a further increment would overflow. At the top rank wins keep
    // adding up, so the count can grow without a reset.
    if (CPlayerData::m_WinAmount < INT_MAX)
    {
        ++CPlayerData::m_WinAmount;
    }
    if (CPlayerData::m_PlayerRank >= kMaxRank)
    {
        Log::Info("Max Rank");
    }
    else if (CPlayerData::m_WinAmount >= CPlayerData::GetRankUpWinAmount(CPlayerData::m_PlayerRank))
    {
        Log::Info("Rank Up");
        CPlayerData::AddPlayerRank();
        // Surplus wins are not carried over, and the threshold is tested once per win, so one call
        // raises the rank by a single step at most.
        CPlayerData::m_WinAmount = 0;
        // Without a rank-up screen to close, the rank's unlock is decided at once.
        if (!GamePorts::RankScreens().OpenRankUpScreen(CPlayerData::m_PlayerRank))
        {
            EvaluateRankUpUnlockable();
        }
    }
    EvaluateRankAndWinBar();
}

void CGameMode::EvaluateRankUpUnlockable()
{
    // Battle energy is held as elapsed time, so the bonus is granted as time: 3 units at 600 s
    // each would add 1800 s. The cast makes the product a double.
    CPlayerData::SetBattleEnergyTimePassed(CPlayerData::BattleEnergyTimePassed() +
                                           kRankUpBattleEnergy *
                                               static_cast<double>(m_TimePerBattleEnergy));
    const int rank = CPlayerData::m_PlayerRank;
    const int owned = CPlayerData::GetUnlockedDragonElementCount();
    int& area = CPlayerData::m_UnlockedSubgroupIndex;
    // The first matching branch wins, so a rank-up grants one thing, and the order of the tests is
    // the priority. At rank 6 with two elements the third element comes first; at rank 7 with
    // three elements area 1 opens. The tests are thresholds, not exact ranks, so an unlock passed
    // over is offered at a later rank-up.
    if ((rank > 1 && owned < 2) || (rank > 4 && owned < 3))
    {
        OpenUnlockNewElementScreen();
    }
    else if (rank >= 6 && area == 0)
    {
        // area refers to the player state. It must be raised before the screen opens, because the
        // fallback in OpenUnlockNewAreaScreen reads the new area's index from there.
        area = 1;
        OpenUnlockNewAreaScreen();
    }
    else if (rank > 10 && owned < 4)
    {
        OpenUnlockNewElementScreen();
    }
    else if (rank > 20 && area == 1)
    {
        area = 2;
        OpenUnlockNewAreaScreen();
    }
    // From rank 40 on, so a player who passed 40 without the unlock still gets area 3.
    else if (rank >= 40 && area == 2)
    {
        area = 3;
        OpenUnlockNewAreaScreen();
    }
    else
    {
        GamePorts::RankScreens().OpenRankUpRewardScreen(rank);
    }
}

void CGameMode::EvaluateRankAndWinBar()
{
    const int rank = CPlayerData::m_PlayerRank;
    // At least 1, so the bar's division below is defined when the required amount is 0. With 3
    // wins of 4 the bar stands at 0.75.
    const int needed = std::max(1, CPlayerData::GetRankUpWinAmount(rank));
    const bool isMaxRank = rank >= kMaxRank;
    if (m_RankText != nullptr)
    {
        m_RankText->SetText(std::to_string(rank));
    }
    if (m_WinText != nullptr)
    {
        m_WinText->SetText(isMaxRank ? std::to_string(CPlayerData::m_WinAmount)
                                     : std::to_string(CPlayerData::m_WinAmount) + "/" +
                                           std::to_string(needed));
    }
    if (m_RankWinBar != nullptr)
    {
        m_RankWinBar->m_FillAmount = isMaxRank
                                         ? 1.0f
                                         : std::clamp(static_cast<float>(CPlayerData::m_WinAmount) /
                                                          static_cast<float>(needed),
                                                      0.0f, 1.0f);
    }
}

void CGameMode::OnEnterIdleMode()
{
    SetActive(m_IdleUIGroup, true);
    SetActive(m_BattleUIGroup, false);
    if (GameInstance::m_HasWinBattle)
    {
        // Cleared before the win is handled, so entering idle mode again does not count the same
        // battle twice.
        GameInstance::m_HasWinBattle = false;
        OnBattleWin();
    }
}

void CGameMode::StartBattleMode()
{
    GamePorts::Analytics().ReportGoToBattle();
    CEventManager::Queue<CEventPlayer_StartFakeLoadingScreen>(kBattleLoadingSeconds);
    StartRoutine(StartBattleModeAfterDelay());
}

Routine CGameMode::StartBattleModeAfterDelay()
{
    co_await WaitForSeconds{kBattleStartDelaySeconds};
    // The port is looked up after the wait, so the call goes to whichever battle mode is
    // registered by then.
    GamePorts::BattleMode().StartBattleMode();
}

void CGameMode::OnPressIdleOrBattleMode(bool isBattleMode)
{
    SoundManager::PlayAudio("SFX_UIChime3");
    // Until a battle selection exists the idle HUD stays, so the player is never left with
    // an empty screen.
    if (!isBattleMode || m_BattleUIGroup != nullptr)
    {
        SetActive(m_IdleUIGroup, !isBattleMode);
        SetActive(m_BattleUIGroup, isBattleMode);
    }
    // Sent even when the HUD groups were left as they are, so listeners hear of the press in
    // either case.
    CEventManager::Queue<CEventPlayer_OnPressIdleOrBattleMode>(isBattleMode);
}

// --- Resets and the tutorial's switches

void CGameMode::StartGameWithoutTutorial()
{
    const auto& owned = CPlayerData::m_UnlockedDragonElement;
    const bool ownsAnElement = std::find(owned.begin(), owned.end(), true) != owned.end();
    if (!IsDeveloperMode() || !CPlayerData::m_HasFinishedTutorial || ownsAnElement)
    {
        return;
    }
    // The tutorial a developer skips would have reset the idle data and let the player pick a
    // first element; the game starts as after that, with Fire.
    ResetGameData();
    CPlayerData::m_UnlockedDragonElement[0] = true;
    CPlayerData::m_ElementChosenSequence = {0};
    Log::Info("Developer start without the tutorial: 10K coins, Fire owned");
}

void CGameMode::ResetGameData()
{
    MonsterSaveData undiscovered;
    // Level 0 lies below the first dragon level, so the lists are not empty, yet
    // EvaluateNewMonsterUnlocked still treats level 1 as new.
    undiscovered.m_MonsterLevelList = {0};
    CPlayerData::m_MonsterUnlockedList.assign(BoardLimits::kKindCount, undiscovered);
    CPlayerData::m_UnlockedDragonElement.assign(BoardLimits::kSpawnableKindCount, false);
    CPlayerData::m_ElementChosenSequence.clear();

    GoToMonsterGroup(0);
    EvaluateBackground();
    // Without this, time gathered before the reset would bring the first dragons early.
    std::fill(m_SpawnTimer.begin(), m_SpawnTimer.end(), 0.0f);
    UpdateSpawnTimerBar();

    CPlayerData::ResetPlayerData();
    // The spawn level and times are derived from player data, so they are worked out after the
    // reset, not before it.
    EvaluateUpgradeStat();
    EvaluateRankAndWinBar();

    MonsterManager::RemoveAllMonsters();
    // Comes after the board is emptied, so the rate ends at zero whatever the removal did to it.
    ResetCoinPerSecond();
    UpdateCoinPerSecondText();
    UpdateCurrentCoinText();
}

void CGameMode::ForceSpawnTimerSpeed(float speed)
{
    // A speed that is no number would fill every timer at once and spawn every frame.
    if (!std::isfinite(speed) || speed < 0.0f)
    {
        Log::Warning("ForceSpawnTimerSpeed: refused " + std::to_string(speed));
        return;
    }
    // A speed of 0 is accepted and halts the spawn timers. Powerups write the same field: starting
    // or ending one replaces the speed forced here.
    m_SpawnTimerSpeed = speed;
}

void CGameMode::ForceCanDragToOtherSlot(bool canDrag)
{
    MonsterManager::m_CanDragToOtherSlot = canDrag;
}

// --- Items

void CGameMode::EvaluateArtifactEquipped()
{
    // Starting from the defaults removes the effect of items no longer equipped. Call this after a
    // change of equipment or item level.
    m_ItemUpgradeMultiplierList.ResetToDefaultValue();
    for (const int kind : CPlayerData::m_EquippedItemIndex)
    {
        if (IsValidItemType(kind))
        {
            EvaluateArtifactStatChanges(static_cast<EItemType>(kind));
        }
    }
}

void CGameMode::EvaluateArtifactStatChanges(EItemType itemType)
{
    if (itemType == EItemType::None)
    {
        return;
    }
    const auto& levels = CPlayerData::m_ItemLevelList;
    const int kind = static_cast<int>(itemType);
    // A kind beyond the end of a short level list counts as level 0.
    const int level = kind < static_cast<int>(levels.size()) ? levels[kind] : 0;
    // The table gives the bonus as a fraction, so 0.25 becomes a factor of 1.25. The cases below
    // assign the factor and do not multiply it in, so evaluating the same item twice does not
    // stack.
    const float factor = 1.0f + m_ArtifactUpgradeInfoSO.GetUpgradeAmountFloat(itemType, level);
    ArtifactUpgradeMultiplier& items = m_ItemUpgradeMultiplierList;
    switch (itemType)
    {
        case EItemType::HealthStone:
            items.m_HPUpgrade = factor;
            LogStoneBonus("HealthStone", "hp", level);
            break;
        case EItemType::PowerStone:
            items.m_PowerUpgrade = factor;
            LogStoneBonus("PowerStone", "power", level);
            break;
        case EItemType::MagicStone:
            items.m_MagicUpgrade = factor;
            LogStoneBonus("MagicStone", "magic", level);
            break;
        case EItemType::SpiritStone:
            items.m_SpiritUpgrade = factor;
            break;
        case EItemType::ArmorStone:
            items.m_DefUpgrade = factor;
            break;
        case EItemType::SpeedStone:
            items.m_SpeedUpgrade = factor;
            break;
        case EItemType::FireOrb:
            items.m_FireUpgrade = factor;
            break;
        case EItemType::EarthOrb:
            items.m_EarthUpgrade = factor;
            break;
        case EItemType::WaterOrb:
            items.m_WaterUpgrade = factor;
            break;
        case EItemType::AirOrb:
            items.m_AirUpgrade = factor;
            break;
        case EItemType::LightOrb:
            items.m_LightUpgrade = factor;
            break;
        case EItemType::DarkOrb:
            items.m_DarkUpgrade = factor;
            break;
        case EItemType::GoldenCharm:
            items.m_EarningUpgrade = factor;
            break;
        case EItemType::LuckyCharm:
            // A whole percentage added to the double-spawn chance, not a factor.
            items.m_DoubleSpawnUpgrade = static_cast<float>(
                m_ArtifactUpgradeInfoSO.GetUpgradeAmountPercent(itemType, level));
            break;
        case EItemType::GrowthCharm:
            // TickSpawnTimers multiplies the timer's step by this. A factor of 1.25 makes a 10 s
            // spawn time pass in 8 s, while the stored spawn time stays at 10.
            items.m_SpawnRateUpgrade = factor;
            break;
        case EItemType::None:
            break;
    }
}

// --- Powerups

void CGameMode::EvaluatePowerupTimer(float deltaTime)
{
    // Pickups wait for the end of the tutorial, even while it runs the spawn timers.
    if (!CPlayerData::m_HasFinishedTutorial)
    {
        return;
    }
    // The method is in one of two phases. While a powerup runs it counts towards the end and
    // returns; otherwise it counts towards the next pickup, unless one is already out. The two
    // timers therefore never advance in the same call.
    if (m_PowerupType != EPowerupType::None)
    {
        m_PowerupTimer += deltaTime;
        // The bar empties as time passes: 15 s into 60 s it shows 0.75. A duration of 0 skips the
        // division, and the powerup ends in the test below.
        if (m_CountdownTimerBar != nullptr && m_PowerupTimerMax > 0.0f)
        {
            m_CountdownTimerBar->m_FillAmount =
                std::clamp(1.0f - m_PowerupTimer / m_PowerupTimerMax, 0.0f, 1.0f);
        }
        if (m_PowerupTimer >= m_PowerupTimerMax)
        {
            EndPowerup();
        }
        return;
    }
    if (!m_CanSpawnPowerup || m_IsPowerupSpawned)
    {
        return;
    }
    m_PowerupSpawnTimer += deltaTime * m_PowerupSpawnTimerSpeed;
    if (m_PowerupSpawnTimer < m_PowerupSpawnTimerMax)
    {
        return;
    }
    // No free slot: the next try comes after a third of the time.
    m_PowerupSpawnTimerSpeed = kPowerupRetrySpeed;
    m_PowerupSpawnTimer = 0.0f;
    if (MonsterManager::SpawnPowerup())
    {
        // Once a pickup lies on the board the count stays stopped until EndPowerup allows it
        // again. The retry speed set before the attempt is undone here, so the next wait runs its
        // full time.
        m_CanSpawnPowerup = false;
        m_PowerupSpawnTimerSpeed = 1.0f;
        Log::Info("Powerup pickup placed in area " +
                  std::to_string(MonsterManager::m_PowerupSubgroupIndex) + " slot " +
                  std::to_string(MonsterManager::m_PowerupCurrentSlotIndex));
    }
}

void CGameMode::StartPowerup(EPowerupType powerupType, float maxTime)
{
    // A powerup started over another takes the other's effects off first, so no group keeps
    // extra spawn levels nobody will take back.
    ClearTimedPowerupEffects();
    m_IsPowerupSpawned = true;
    // A duration that is no number would never end.
    m_PowerupTimerMax = std::isfinite(maxTime) ? std::max(maxTime, 0.0f) : 0.0f;
    m_PowerupType = powerupType;
    m_PowerupTimer = 0.0f;
    // Must stay after ClearTimedPowerupEffects, which uses the old index to find the group whose
    // extra levels it removes. The index is stored because the player may look at another area
    // before the powerup ends.
    m_PowerUpActivatedSubGroupIndex = ShownArea();
    // Hides the countdown and refills its bar. The two timed kinds show it again below; another
    // kind runs without a visible countdown but still holds the powerup timer until maxTime is
    // over.
    ShowCountdown(powerupType, false);
    if (powerupType == EPowerupType::SpeedUpSpawnRate)
    {
        ShowCountdown(powerupType, true);
        m_SpawnTimerSpeed = kSpeedUpPowerupSpeed;
    }
    else if (powerupType == EPowerupType::LevelUpSpawn)
    {
        ShowCountdown(powerupType, true);
        m_SpawnLevelAdd[m_UpgradeIsUniversal ? 0 : m_PowerUpActivatedSubGroupIndex] =
            kLevelUpPowerupLevels;
        UpdateSpawnLevelText();
    }
    Log::Info("StartPowerup " + std::to_string(static_cast<int>(powerupType)));
}

void CGameMode::EndPowerup()
{
    ClearTimedPowerupEffects();
    ShowCountdown(EPowerupType::None, false);
    m_IsPowerupSpawned = false;
    m_PowerupType = EPowerupType::None;
    m_PowerupTimer = 0.0f;
    m_PowerupTimerMax = 0.0f;
    // Lets EvaluatePowerupTimer count towards the next pickup again. Without this line no further
    // pickup would be placed.
    m_CanSpawnPowerup = true;
    UpdateSpawnLevelText();
}

void CGameMode::ClearTimedPowerupEffects()
{
    // Both effects are cleared whatever the type was, which does no harm because 1 and 0 are their
    // neutral values.
    m_SpawnTimerSpeed = 1.0f;
    m_SpawnLevelAdd[m_UpgradeIsUniversal ? 0 : m_PowerUpActivatedSubGroupIndex] = 0;
}

void CGameMode::ShowCountdown(EPowerupType type, bool show)
{
    SetActive(m_CountdownTimerGrp, show);
    if (m_CountdownTimerBar != nullptr)
    {
        m_CountdownTimerBar->m_FillAmount = 1.0f;
    }
    // The images are ordered by the numeric value of EPowerupType, so a new type needs its image
    // at the matching position. The image is chosen even when the group itself is hidden.
    for (int i = 0; i < static_cast<int>(m_CountdownPowerupImage.size()); ++i)
    {
        SetActive(m_CountdownPowerupImage[i], i == static_cast<int>(type));
    }
}

// --- Screens

void CGameMode::OpenPowerupScreen()
{
    if (m_PowerupScreen != nullptr)
    {
        m_PowerupScreen->OpenPowerupScreen();
    }
    else
    {
        // Without a screen the pickup is used up, so the pickup timer goes on.
        Log::Warning("No powerup screen; the pickup is used up");
        EndPowerup();
    }
}

void CGameMode::OpenOfflineIncomeScreen(BigNumberValue income)
{
    if (m_OfflineIncomeScreen != nullptr)
    {
        m_OfflineIncomeScreen->OpenOfflineIncomeScreen(income);
    }
    else
    {
        // The qualified name runs the port's own version. An unqualified call would come back to
        // this method and recurse without end.
        BoardScreensPort::OpenOfflineIncomeScreen(income);
    }
}

void CGameMode::OnPressOpenSwitchElementScreen()
{
    if (m_SwitchElementScreen != nullptr)
    {
        m_SwitchElementScreen->OpenScreen();
    }
}

void CGameMode::UpdateSpawnElementWidget()
{
    if (m_SwitchSpawnElement != nullptr)
    {
        m_SwitchSpawnElement->UpdateSpawnElement(m_CurrentSpawnIndex, m_CurrentSpawnLevel);
    }
}

void CGameMode::OpenAreaLockedScreen()
{
    if (m_AreaLockedScreen != nullptr)
    {
        m_AreaLockedScreen->OpenScreen();
    }
}

void CGameMode::OpenUnlockNewElementScreen()
{
    if (m_UnlockNewElementScreen != nullptr)
    {
        m_UnlockNewElementScreen->OpenScreen();
    }
    else
    {
        Log::Warning("No element screen; the element choice waits for the next rank");
    }
}

void CGameMode::OpenUnlockNewAreaScreen()
{
    if (m_UnlockNewAreaScreen != nullptr)
    {
        m_UnlockNewAreaScreen->OpenScreen();
    }
    else
    {
        // The screen would pick the new area's spawn element; the area opens all the same.
        UnlockedNewArea(CPlayerData::m_UnlockedSubgroupIndex);
    }
}

void CGameMode::OpenUnlockNewDragonScreen(int index, int level)
{
    // Without a screen nothing is shown, but EvaluateNewMonsterUnlocked still records the level
    // afterwards.
    if (m_UnlockNewDragonScreen != nullptr)
    {
        m_UnlockNewDragonScreen->OpenScreen(index, level);
    }
}

void CGameMode::NotifyUpgradeScreenOfAreaChange()
{
    if (m_UpgradeScreen != nullptr)
    {
        m_UpgradeScreen->OnSwapMonsterGroup();
    }
}

// --- Developer actions

void CGameMode::OnPressResetGame()
{
    if (!IsDeveloperMode())
    {
        return;
    }
    // With the tutorial unfinished, IsTicking stops spawns and income unless the tutorial forces
    // them, and StartGameWithoutTutorial returns early when the data is loaded again.
    CPlayerData::m_HasFinishedTutorial = false;
    ResetGameData();
    // The game manager saves and loads the first scene a second later.
    CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

void CGameMode::OnPressInfiniteMoney()
{
    if (IsDeveloperMode())
    {
        CPlayerData::AddCoin(BigNumberValue{ENumberNotation::T, kInfiniteMoneyValue});
        UpdateCurrentCoinText();
    }
}

void CGameMode::DebugOnPressInstantLevelUp()
{
    if (IsDeveloperMode())
    {
        // OnBattleWin adds the last win; the sum stays within the int range.
        CPlayerData::m_WinAmount = static_cast<int>(std::min<long long>(
            static_cast<long long>(CPlayerData::m_WinAmount) + kInstantLevelUpWins, INT_MAX - 1));
        // The rank is tested once and the wins are then zeroed, so a press gives one rank at most,
        // however many wins were added.
        OnBattleWin();
    }
}

void CGameMode::Debug_RemoveAllMonsterPress()
{
    if (IsDeveloperMode())
    {
        MonsterManager::RemoveAllMonsters();
    }
}

void CGameMode::DebugSpawnMonsterPress()
{
    if (IsDeveloperMode())
    {
        const int area = ShownArea();
        MonsterManager::AddMonster(area, m_SpawnIndex[area], 1, true);
    }
}

void CGameMode::DebugFillBoardPress()
{
    if (!IsDeveloperMode())
    {
        return;
    }
    // Every kind at every level: a lively board to test merges, moves and the look with.
    RandomStream& random = Random::Gameplay();
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        // The loop ends when AddMonster reports that nothing was added, so it relies on a full
        // area returning false. Areas the player has not unlocked are filled too.
        while (MonsterManager::AddMonster(area, random.Range(0, BoardLimits::kKindCount),
                                          random.Range(1, BoardLimits::kMaxLevel + 1), false))
        {
        }
    }
}

bool CGameMode::IsDeveloperMode()
{
    // Asked without creating a game manager: a scene without one has no developer mode.
    const CGameManager* manager = CGameManager::StoredInstance();
    return manager != nullptr && manager->m_DeveloperModeEnabled;
}

void CGameMode::ReadDeveloperKeys()
{
    // Written each frame in developer mode, so a value set elsewhere lasts until the next read of
    // the keys.
    MonsterManager::m_IsHolding = Input::KeyHeld(EKey::F);
    if (Input::KeyPressedThisFrame(EKey::R))
    {
        Debug_RemoveAllMonsterPress();
    }
    if (Input::KeyPressedThisFrame(EKey::T))
    {
        CPlayerData::ResetAllUpgrade();
        // Spawn times and levels are stored results, so they would keep the old upgrades without
        // this call.
        EvaluateUpgradeStat();
    }
    if (Input::KeyPressedThisFrame(EKey::S))
    {
        DebugSpawnMonsterPress();
    }
    if (Input::KeyPressedThisFrame(EKey::G))
    {
        DebugFillBoardPress();
    }
    if (Input::KeyPressedThisFrame(EKey::N) || Input::KeyPressedThisFrame(EKey::Tab))
    {
        OnPressSwapMonsterGroup();
    }
    // Left steps back by adding one less than the area count, which keeps the remainder below from
    // going negative. With five areas, 0 goes to (0 + 4) % 5 = 4 and 2 goes to 6 % 5 = 1. Right
    // wins if both keys are pressed in one frame.
    const int step = Input::KeyPressedThisFrame(EKey::Right)  ? 1
                     : Input::KeyPressedThisFrame(EKey::Left) ? BoardLimits::kAreaCount - 1
                                                              : 0;
    if (step != 0)
    {
        GoToMonsterGroup((MonsterManager::m_CurrentSubGroupIndex + step) % BoardLimits::kAreaCount);
    }
}

void CGameMode::ResetStatics()
{
    CSingleton<CGameMode>::ResetStatics();
    // Left set, this flag would make EvaluatePowerupTimer believe a pickup is still out, and a new
    // game would place none.
    m_IsPowerupSpawned = false;
    m_FinishLoading = false;
}

}  // namespace wyrm
