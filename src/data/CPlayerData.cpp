/*
 * Changes the class-wide player state and keeps its limits. Coins are read as one BigNumberValue,
 * changed and written back as notation and value, while gem events end in SetGems, which applies
 * the cap. The first component to run Awake becomes the stored instance and sizes the collections,
 * and OnEnable and OnDisable register handlers for that instance alone. The resets differ in
 * reach: ResetPlayerData restarts the idle progress, CreateDefaultData sets new-game values,
 * ResetData also clears server and cloud, and ResetStatics returns to the program-start state.
 */
#include "data/CPlayerData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "core/CEventManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/BoardLimits.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace wyrm
{
namespace
{
// Areas whose spawn kind is kept (room beyond the five board areas).
constexpr int kSpawnIndexCount = 10;
// Level and count entries kept per item kind (room beyond the fifteen kinds).
constexpr int kItemListCount = 25;

// Wins asked for a rank the rank table does not reach.
constexpr int kFallbackRankUpWins = 100;

// Items needed to raise an item from each level; any other level asks kMaxItemLevelUpAmount.
constexpr std::array<int, 13> kItemLevelUpAmount = {2,   2,   5,    12,   25,   60,  120,
                                                    240, 500, 1000, 1500, 2000, 4000};
constexpr int kMaxItemLevelUpAmount = 10000;

// Seconds already on the energy clock at the start. GetBattleEnergy divides them by the time per
// energy, so at 100 seconds each a new game opens with floor(9.99) = 9 energy.
constexpr double kNewGameBattleEnergyTime = 999.0;
// Also in seconds: a head start of about eleven and a half days on the free crate clock.
constexpr double kNewGameFreeCrateTime = 999999.0;
constexpr int kNewGameGems = 150;
constexpr BigNumberValue kIdleResetBalance{ENumberNotation::K, 10.0f};

constexpr std::array<const char*, 4> kRatePromptKeys = {"ShowRateScreen", "ShowRateScreen2",
                                                        "ShowRateScreen3", "ShowRateScreen4"};

// Notation and value only mean something together, so both are replaced in one place: 10 with K is
// 10,000, but 10 with M is 10,000,000.
void WriteBalance(const BigNumberValue& balance)
{
    CPlayerData::m_CurrentCoinNotation = balance.notation;
    CPlayerData::m_CurrentCoinValue = balance.value;
}

// Both lists get the full slot count, so a slot number is a valid index in either one even while
// the area is empty.
MonsterSaveData EmptyArea()
{
    MonsterSaveData area;
    area.m_MonsterIndexList.assign(BoardLimits::kSlotsPerArea, -1);
    area.m_MonsterLevelList.assign(BoardLimits::kSlotsPerArea, -1);
    return area;
}

// Starts with a single level entry of 0 and no kind entries, unlike a board area, whose two lists
// have equal length.
MonsterSaveData UndiscoveredLine()
{
    MonsterSaveData line;
    line.m_MonsterLevelList = {0};
    return line;
}

MonsterSkillSaveData EmptyAreaSkills()
{
    MonsterSkillSaveData area;
    area.m_MonsterList.assign(BoardLimits::kSlotsPerArea, MonsterSkillList{});
    return area;
}
}  // namespace

std::string CPlayerData::PlayerName()
{
    return m_PlayerName.value_or(std::string());
}

void CPlayerData::SetPlayerName(const std::string& name)
{
    m_PlayerName = name.empty() ? std::string(kDefaultPlayerName) : name;
}

void CPlayerData::AdvanceCountdownClocks(double seconds)
{
    // NaN compares false with 0.0, so the sign test alone would let it through and spoil the
    // clocks for good. Checking before the first addition means a rejected value leaves every
    // clock as it was.
    if (!std::isfinite(seconds) || seconds < 0.0)
    {
        Log::Warning("Countdown clocks not advanced by " + std::to_string(seconds) +
                     " seconds: time only runs forward");
        return;
    }
    if (m_HasActivatedCrateTimer)
    {
        m_CrateTimePassed += seconds;
    }
    m_BattleEnergyTimePassed += seconds;
    m_FreeCrateTimePassed += seconds;
}

BigNumberValue CPlayerData::CurrentCoin()
{
    return BigNumberValue{m_CurrentCoinNotation, m_CurrentCoinValue};
}

void CPlayerData::AddCoin(BigNumberValue addAmount)
{
    BigNumberValue balance = CurrentCoin();
    // The sum is built in a local copy, so when Add returns false the stored balance keeps its old
    // notation and value.
    if (BigNumberValue::Add(balance, addAmount))
    {
        WriteBalance(balance);
    }
}

void CPlayerData::ReduceCoin(BigNumberValue reduceAmount)
{
    BigNumberValue balance = CurrentCoin();
    const bool deducted = BigNumberValue::Reduce(balance, reduceAmount);
    // An overflowing deduction zeroes the balance without a refresh, so write back either way.
    WriteBalance(balance);
    if (deducted)
    {
        GamePorts::IdleMode().UpdateCurrentCoinText();
    }
}

bool CPlayerData::HasEnoughCoin(BigNumberValue checkAmount)
{
    return BigNumberValue::HasEnough(CurrentCoin(), checkAmount);
}

int CPlayerData::GetBattleEnergy()
{
    const float timePerEnergy = GamePorts::IdleMode().TimePerBattleEnergy();
    // The negated comparison also turns away NaN, which a plain "<= 0" test would let through to
    // the division.
    if (!(timePerEnergy > 0.0f))
    {
        return 0;
    }
    // Only whole units count: 250 seconds at 100 seconds per energy gives floor(2.5) = 2.
    const float energy = std::floor(static_cast<float>(m_BattleEnergyTimePassed) / timePerEnergy);
    if (!std::isfinite(energy))
    {
        return 0;
    }
    // Beyond the int range the cast would be undefined; such a clock is full anyway.
    if (energy >= 2147483648.0f)
    {
        return INT_MAX;
    }
    // The clock setter accepts negative seconds, so the lower end of the int range needs a guard
    // as well.
    return energy < -2147483648.0f ? INT_MIN : static_cast<int>(energy);
}

int CPlayerData::GetItemLevelUpAmount(int currentLevel)
{
    // Level 0 asks 2 items, level 2 asks 5 and level 12, the last in the table, asks 4000. Level
    // 13 and above, and negative levels, ask 10000.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(kItemLevelUpAmount.size()))
    {
        return kMaxItemLevelUpAmount;
    }
    return kItemLevelUpAmount[static_cast<std::size_t>(currentLevel)];
}

int CPlayerData::GetRankUpWinAmount(int rank)
{
    // Rank 0 is treated as rank 1 and the correction is stored, so this query can change
    // m_PlayerRank.
    if (rank == 0)
    {
        rank = 1;
        m_PlayerRank = 1;
    }
    const std::vector<int>& required = GamePorts::IdleMode().RankUpWinAmountRequired();
    if (rank < 1 || rank >= static_cast<int>(required.size()))
    {
        return kFallbackRankUpWins;
    }
    // Ranks count from 1 and the table from 0, so rank 3 reads entry 2.
    return required[static_cast<std::size_t>(rank - 1)];
}

void CPlayerData::AddPlayerRank()
{
    // Stopping at INT_MAX avoids signed overflow; the rank is reported even when it did not move.
    if (m_PlayerRank < INT_MAX)
    {
        ++m_PlayerRank;
    }
    GamePorts::Analytics().ReportPlayerRank(m_PlayerRank);
}

int CPlayerData::GetUnlockedDragonElementCount()
{
    return static_cast<int>(
        std::count(m_UnlockedDragonElement.begin(), m_UnlockedDragonElement.end(), true));
}

void CPlayerData::EvaluateHighestMergeLevelReached(int level)
{
    // Only a strictly higher level is stored and reported, so repeating the record sends nothing
    // to analytics.
    if (level > m_HighestMergeLevelReached)
    {
        m_HighestMergeLevelReached = level;
        GamePorts::Analytics().ReportHighestMergeLevel(level);
    }
}

void CPlayerData::OnChooseNewElement(int elementIndex)
{
    // The sequence is replayed by the cloud save as element indices, so only real ones enter it.
    if (elementIndex < 0 || elementIndex >= BoardLimits::kSpawnableKindCount)
    {
        Log::Warning("Ignored choosing element " + std::to_string(elementIndex) +
                     ": there is no such element");
        return;
    }
    // Choices are appended in order without a check for duplicates, so choosing the same element
    // twice leaves two entries.
    m_ElementChosenSequence.push_back(elementIndex);
    GamePorts::Analytics().ReportElementChosen(elementIndex);
}

void CPlayerData::SetHasRatedGame()
{
    m_HasRatedGame = true;
    // Every rate prompt has its own stored key, so all of them are set together with the flag.
    for (const char* key : kRatePromptKeys)
    {
        Prefs::SetInt(key, 1);
    }
}

void CPlayerData::ResetAllUpgrade()
{
    // A default group already holds one zeroed upgrade list per spawn kind.
    m_UpgradeList.assign(BoardLimits::kUpgradeGroupCount, SubgroupDataList{});
}

void CPlayerData::ResetPlayerData()
{
    m_BattleEnergyTimePassed = kNewGameBattleEnergyTime;
    m_UnlockedSubgroupIndex = 0;
    WriteBalance(kIdleResetBalance);
    // This does not write m_GemAmount itself; the 0 is stored when CPlayer_OnSetGem receives the
    // event, and that handler also refreshes the gem text.
    CEventManager::Queue<CEventPlayer_SetGem>(0);
    ResetAllUpgrade();
    m_PlayerRank = 1;
    m_WinAmount = 0;
}

// Coins, wins, upgrades and the collections keep their values here. Gems are assigned directly,
// without SetGems, so the gem text is not refreshed.
void CPlayerData::CreateDefaultData()
{
    m_PlayerName = kDefaultPlayerName;
    m_HasFinishedTutorial = false;
    m_TutorialIndex = 0;
    m_GemAmount = kNewGameGems;
    m_PlayerRank = 1;
    m_CrateTimePassed = 0.0;
    m_BattleEnergyTimePassed = kNewGameBattleEnergyTime;
    m_ActivatedCrateIndex = 0;
    m_HasActivatedCrateTimer = false;
    m_FreeCrateTimePassed = kNewGameFreeCrateTime;
    m_ShowIntAdTimePassed = 0.0;
}

void CPlayerData::ResetData()
{
    GameInstance::m_IsRestartingGameDeleteAll = true;
    CreateDefaultData();
    BackendPort& backend = GamePorts::Backend();
    backend.ResetAllPlayerData();
    backend.SetServerTimestamp();
    backend.SetChampionshipEloStatistics(true);
    GamePorts::CloudSave().ClearAllCloudData();
    // Requested last, after the local defaults are in place and the backend and cloud resets have
    // been called.
    CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
}

// Each assign discards what the list held, so calling this on a running game wipes the board,
// items and upgrades. m_ElementChosenSequence and m_CrateIndexList are not touched.
void CPlayerData::FillCreationCollections()
{
    m_SpawnIndex.assign(kSpawnIndexCount, 0);
    m_MonsterSaveData.assign(BoardLimits::kAreaCount, EmptyArea());
    m_MonsterUnlockedList.assign(BoardLimits::kKindCount, UndiscoveredLine());
    m_MonsterSkillSaveData.assign(BoardLimits::kAreaCount, EmptyAreaSkills());
    m_SelectedBattleDragonGroupAndSlotIndex.assign(BoardLimits::kTeamSize, SubGroupAndSlotIndex{});
    m_UnlockedDragonElement.assign(BoardLimits::kSpawnableKindCount, false);
    m_ItemLevelList.assign(kItemListCount, 0);
    m_ItemCountList.assign(kItemListCount, 0);
    m_EquippedItemIndex.assign(BoardLimits::kEquipSlotCount, 0);
    ResetAllUpgrade();
}

void CPlayerData::SetGems(long long total)
{
    // The clamp runs on the wide type before the cast, so the narrowing cannot wrap: 99990 gems
    // plus 20 is 100010, stored as 99999.
    m_GemAmount = static_cast<int>(std::clamp<long long>(total, INT_MIN, kMaxGems));
    GamePorts::IdleMode().UpdateGemAmount();
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& evt)
{
    // Widening before the addition keeps the sum from overflowing int ahead of the clamp.
    SetGems(static_cast<long long>(m_GemAmount) + evt.m_GemValue);
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& evt)
{
    SetGems(evt.m_GemValue);
}

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt)
{
    if (evt.m_CoinValue <= 0)
    {
        Log::Warning("Ignored a coin gift of " + std::to_string(evt.m_CoinValue) +
                     " coins: only a positive gift is paid");
        return;
    }
    AddCoin(BigNumberValue{ENumberNotation::None, static_cast<float>(evt.m_CoinValue)});
    // AddCoin leaves the coin text alone, so the handler refreshes it.
    GamePorts::IdleMode().UpdateCurrentCoinText();
}

CPlayerData::~CPlayerData()
{
    // A later copy being destroyed must not clear the pointer to the stored instance. Once the
    // stored one is gone, the next Awake takes its place and refills the collections.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void CPlayerData::Awake()
{
    if (m_Instance != nullptr)
    {
        return;
    }
    m_Instance = this;
    // OnEnable and OnDisable test this flag, so Awake has to run before them or no handler is
    // registered.
    m_IsStoredInstance = true;
    Object().DontDestroyOnLoad();
    FillCreationCollections();
}

void CPlayerData::OnEnable()
{
    if (!m_IsStoredInstance)
    {
        return;
    }
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddGem);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetGem);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddCoin);
}

void CPlayerData::OnDisable()
{
    // The flag belongs to the object, so the handlers are still removed after ResetStatics has
    // cleared m_Instance.
    if (!m_IsStoredInstance)
    {
        return;
    }
    CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnAddGem);
    CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnSetGem);
    CEventManager::RemoveListener(this, &CPlayerData::CPlayer_OnAddCoin);
}

// The values repeat the initialisers in the class, including the non-zero ones such as rank 1 and
// push notifications on; a new static field needs a line here too. Collections end up empty, not
// sized, so FillCreationCollections must run before they are indexed.
void CPlayerData::ResetStatics()
{
    CSingleton<CPlayerData>::ResetStatics();
    m_PlayerName.reset();
    m_CurrentCoinNotation = ENumberNotation::None;
    m_CurrentCoinValue = 0.0f;
    m_CurrentSubGroupIndex = 0;
    m_UnlockedSubgroupIndex = 0;
    m_MonsterSaveData.clear();
    m_MonsterUnlockedList.clear();
    m_MonsterSkillSaveData.clear();
    m_UpgradeList.clear();
    m_SpawnIndex.clear();
    m_SelectedBattleDragonGroupAndSlotIndex.clear();
    m_UnlockedDragonElement.clear();
    m_ElementChosenSequence.clear();
    m_ItemLevelList.clear();
    m_ItemCountList.clear();
    m_EquippedItemIndex.clear();
    m_PermaEarningLevel = 0;
    m_PermaOfflineMaxHour = 0;
    m_LastLoginDate = DateTime::Zero();
    m_PlayerRank = 1;
    m_WinAmount = 0;
    m_HasActivatedCrateTimer = false;
    m_ActivatedCrateIndex = 0;
    m_CrateWatchAdAmount = 0;
    m_CrateIndexList.clear();
    m_MusicVolumeDecrease = 0.0f;
    m_SoundVolumeDecrease = 0.0f;
    m_TutorialIndex = 0;
    m_HasFinishedTutorial = false;
    m_HasRatedGame = false;
    m_TotalWatchAdCount = 0;
    m_HighestMergeLevelReached = 0;
    m_EnablePushNotification = true;
    m_PushNotificationOfflineGold.reset();
    m_PushNotificationFreeCrateID.reset();
    m_EnableAutoFight = false;
    m_ClaimedNewsletterGemReward = false;
    m_SubscribedEmail = false;
    m_Instance = nullptr;
    m_GemAmount = 0;
    m_BattleEnergyTimePassed = 0.0;
    m_CrateTimePassed = 0.0;
    m_FreeCrateTimePassed = 0.0;
    m_ShowIntAdTimePassed = 0.0;
}

}  // namespace wyrm
