#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CSingleton.h"
#include "data/BigNumberValue.h"
#include "data/MonsterSaveData.h"
#include "data/MonsterSkillSaveData.h"
#include "data/SubGroupAndSlotIndex.h"
#include "data/SubgroupDataList.h"
#include "platform/DateTime.h"

namespace wyrm
{

class CEventPlayer_AddGem;
class CEventPlayer_SetGem;
class CEventPlayer_AddCoin;

// The live progress of the one player: currencies, the board, what is unlocked, upgrade and
// item levels, timers and settings. All of it is class-wide so every subsystem reaches it
// without an instance; the component fills the collections when it is created and hears the
// gem and coin events while enabled. The save record is copied into this state after loading
// and from it before every save.
class CPlayerData : public CSingleton<CPlayerData>
{
public:
    static constexpr int kMaxGems = 99999;
    static constexpr const char* kDefaultPlayerName = "PlayerName";

    // --- State (start values; creation and new-game values are set by the operations below)
    static inline std::optional<std::string> m_PlayerName;
    static inline ENumberNotation m_CurrentCoinNotation = ENumberNotation::None;
    static inline float m_CurrentCoinValue = 0.0f;
    static inline int m_CurrentSubGroupIndex = 0;
    static inline int m_UnlockedSubgroupIndex = 0;
    static inline std::vector<MonsterSaveData> m_MonsterSaveData;
    static inline std::vector<MonsterSaveData> m_MonsterUnlockedList;
    static inline std::vector<MonsterSkillSaveData> m_MonsterSkillSaveData;
    static inline std::vector<SubgroupDataList> m_UpgradeList;
    static inline std::vector<int> m_SpawnIndex;
    static inline std::vector<SubGroupAndSlotIndex> m_SelectedBattleDragonGroupAndSlotIndex;
    static inline std::vector<bool> m_UnlockedDragonElement;
    static inline std::vector<int> m_ElementChosenSequence;
    static inline std::vector<int> m_ItemLevelList;
    static inline std::vector<int> m_ItemCountList;
    static inline std::vector<int> m_EquippedItemIndex;
    static inline int m_PermaEarningLevel = 0;
    static inline int m_PermaOfflineMaxHour = 0;
    static inline DateTime m_LastLoginDate = DateTime::Zero();
    static inline int m_PlayerRank = 1;
    static inline int m_WinAmount = 0;
    static inline bool m_HasActivatedCrateTimer = false;
    static inline int m_ActivatedCrateIndex = 0;
    static inline int m_CrateWatchAdAmount = 0;
    static inline std::vector<int> m_CrateIndexList;
    static inline float m_MusicVolumeDecrease = 0.0f;
    static inline float m_SoundVolumeDecrease = 0.0f;
    static inline int m_TutorialIndex = 0;
    static inline bool m_HasFinishedTutorial = false;
    static inline bool m_HasRatedGame = false;
    static inline int m_TotalWatchAdCount = 0;
    static inline int m_HighestMergeLevelReached = 0;
    static inline bool m_EnablePushNotification = true;
    static inline std::optional<std::string> m_PushNotificationOfflineGold;
    static inline std::optional<std::string> m_PushNotificationFreeCrateID;
    static inline bool m_EnableAutoFight = false;
    static inline bool m_ClaimedNewsletterGemReward = false;
    static inline bool m_SubscribedEmail = false;

    // The display name; an empty name is stored as "PlayerName". Absent reads as empty.
    static std::string PlayerName();
    static void SetPlayerName(const std::string& name);

    static int GemAmount() { return m_GemAmount; }

    // Countdown clocks, in seconds.
    static double BattleEnergyTimePassed() { return m_BattleEnergyTimePassed; }
    static void SetBattleEnergyTimePassed(double seconds) { m_BattleEnergyTimePassed = seconds; }
    static double CrateTimePassed() { return m_CrateTimePassed; }
    static void SetCrateTimePassed(double seconds) { m_CrateTimePassed = seconds; }
    static double FreeCrateTimePassed() { return m_FreeCrateTimePassed; }
    static void SetFreeCrateTimePassed(double seconds) { m_FreeCrateTimePassed = seconds; }
    static double ShowIntAdTimePassed() { return m_ShowIntAdTimePassed; }
    static void SetShowIntAdTimePassed(double seconds) { m_ShowIntAdTimePassed = seconds; }
    // Moves the countdown clocks on by this many seconds (play time or away time); the crate
    // clock only while a crate timer runs. The play-time counter is moved by the caller.
    static void AdvanceCountdownClocks(double seconds);

    // --- Coins (the balance is m_CurrentCoinNotation and m_CurrentCoinValue)
    static BigNumberValue CurrentCoin();
    // Adds to the balance; raises no event and leaves the coin text to the caller.
    static void AddCoin(BigNumberValue addAmount);
    // Deducts from the balance and refreshes the coin text.
    static void ReduceCoin(BigNumberValue reduceAmount);
    static bool HasEnoughCoin(BigNumberValue checkAmount);

    // --- Queries and actions
    static int GetBattleEnergy();
    static int GetItemLevelUpAmount(int currentLevel);
    static int GetRankUpWinAmount(int rank);
    static void AddPlayerRank();
    static int GetUnlockedDragonElementCount();
    static void EvaluateHighestMergeLevelReached(int level);
    static void OnChooseNewElement(int elementIndex);
    static void SetHasRatedGame();

    // --- Resets
    static void ResetAllUpgrade();
    // The idle data reset: energy, areas, balance 10 K, gems 0, upgrades, rank and wins.
    static void ResetPlayerData();
    // A new game's values for name, tutorial, gems, rank and the clocks.
    static void CreateDefaultData();
    // The full reset from the settings: new game, server and cloud forgotten, scene reloaded.
    static void ResetData();
    // The collections as a freshly created player state holds them.
    static void FillCreationCollections();

    // --- Event handlers (registered while enabled)
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt);
    void CPlayer_OnSetGem(const CEventPlayer_SetGem& evt);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);

    ~CPlayerData() override;
    // The first component becomes the stored instance, survives scene loads and fills the
    // creation collections; a later copy leaves the state alone and hears no events.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static CPlayerData* StoredInstance() { return m_Instance; }
    // Every class-wide field back to its program-start value, no stored instance.
    static void ResetStatics();

private:
    // Stores a gem total cut to the int range and to kMaxGems, then refreshes the gem text.
    static void SetGems(long long total);

    static inline CPlayerData* m_Instance = nullptr;
    static inline int m_GemAmount = 0;
    static inline double m_BattleEnergyTimePassed = 0.0;
    static inline double m_CrateTimePassed = 0.0;
    static inline double m_FreeCrateTimePassed = 0.0;
    static inline double m_ShowIntAdTimePassed = 0.0;
    bool m_IsStoredInstance = false;
};

}  // namespace wyrm
