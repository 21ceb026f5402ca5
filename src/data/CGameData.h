#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ENumberNotation.h"
#include "data/MonsterSaveData.h"
#include "data/MonsterSkillSaveData.h"
#include "data/SubGroupAndSlotIndex.h"
#include "data/SubgroupDataList.h"
#include "platform/DateTime.h"

namespace wyrm
{

// The whole progress of the player as one save record, the thing the two local save files hold.
// The live game never reads it: after loading, PropagateLoadData copies it into CPlayerData;
// before saving, SaveGameData copies CPlayerData into the shared record and has CSaveLoad write
// it. The byte form of the files is SaveRecordCodec's.
//
// Lists that a record can lack are optional: a record made by a new game before its first real
// save has none of them. Values are copied in both directions, so the record and the player
// state never share list objects.
//
// Our file format is our own, so the fields the game never used are not part of the record: the
// championship cache, the player level, the fused-part flag, the upgraded crate timer flag and
// the uncommon, rare and legendary chance modifiers.
class CGameData
{
public:
    // The shared record that every save writes. One per process; ResetStatics puts a fresh one
    // back.
    static CGameData& instance();

    // Logs "SaveGameData", copies the player state into instance() and writes the backup file
    // when isBackup, else the main file.
    static void SaveGameData(bool isBackup);

    // True when the record holds every list the load copy needs (board, discovered kinds,
    // upgrades, skills, battle team, unlocked elements, spawn kinds). An incomplete record
    // counts as not loaded: start-up then tries the backup and then a new game, so no player is
    // ever left half set up.
    bool IsComplete() const;

    // Copies this record into the player state, each list only when it passes its load check
    // (the board needs a first area of at least 20 slots, the item lists more than 20 entries,
    // the equipment more than 2; upgrades and skills need a non-empty first inner list; the other
    // lists must not be empty), and queues the gems as CEventPlayer_SetGem so the player state
    // takes them on the next bus pass. GameInstance::m_HasLoadingError is set while copying.
    // An incomplete record copies nothing, logs the loading-error line, leaves the flag set and
    // answers false.
    bool PropagateLoadData() const;

    // Value fields are plain assignments.
    template <class T>
    static void SetLoadData(T& data, const T& loadData)
    {
        data = loadData;
    }
    // A field that can be absent: an absent source never overwrites a present value ("Null Data
    // Present SetLoadData"); an absent target is noted ("Null Ref Data Present SetLoadData") and
    // filled.
    template <class T>
    static void SetLoadData(std::optional<T>& data, const std::optional<T>& loadData)
    {
        if (AcceptsReference(data.has_value(), loadData.has_value()))
        {
            data = loadData;
        }
    }
    // A player-state list (always present) into a record field that can be absent.
    template <class T>
    static void SetLoadData(std::optional<T>& data, const T& loadData)
    {
        if (AcceptsReference(data.has_value(), true))
        {
            data = loadData;
        }
    }

    bool operator==(const CGameData&) const = default;

    static void ResetStatics();

    ENumberNotation m_CurrentCoinNotation = ENumberNotation::None;
    float m_CurrentCoinValue = 0.0f;
    std::optional<std::vector<MonsterSaveData>> m_MonsterSaveData;
    std::optional<std::vector<MonsterSaveData>> m_MonsterUnlockedList;
    std::optional<std::vector<SubgroupDataList>> m_UpgradeList;
    std::optional<std::vector<MonsterSkillSaveData>> m_MonsterSkillSaveData;
    std::optional<std::vector<SubGroupAndSlotIndex>> m_SelectedBattleDragonGroupAndSlotIndex;
    std::optional<std::vector<bool>> m_UnlockedDragonElement;
    std::optional<std::vector<int>> m_SpawnIndex;
    int m_UnlockedSubgroupIndex = 0;
    int m_CurrentSubGroupIndex = 0;
    int m_Gem = 0;
    DateTime m_LastLoginDate = DateTime::Zero();
    std::optional<std::string> m_PlayerName;
    int m_PlayerRank = 0;
    int m_WinAmount = 0;
    int m_TutorialIndex = 0;
    bool m_HasFinishedTutorial = false;
    bool m_HasRatedGame = false;
    float m_MusicVolumeDecrease = 0.0f;
    float m_SoundVolumeDecrease = 0.0f;
    double m_CrateTimePassed = 0.0;
    double m_BattleEnergyTimePassed = 0.0;
    double m_FreeCrateTimePassed = 0.0;
    double m_ShowIntAdTimePassed = 0.0;
    bool m_HasActivatedCrateTimer = false;
    int m_ActivatedCrateIndex = 0;
    int m_CrateWatchAdAmount = 0;
    std::optional<std::vector<int>> m_CrateIndexList;
    int m_TotalWatchAdCount = 0;
    bool m_EnablePushNotification = false;
    std::optional<std::string> m_PushNotificationOfflineGold;
    std::optional<std::string> m_PushNotificationFreeCrateID;
    bool m_EnableAutoFight = false;
    bool m_ClaimedNewsletterGemReward = false;
    bool m_SubscribedEmail = false;
    int m_HighestMergeLevelReached = 0;
    std::vector<int> m_ItemLevelList;
    std::vector<int> m_ItemCountList;
    std::vector<int> m_EquippedItemIndex;
    int m_PermaEarningLevel = 0;
    int m_PermaOfflineMaxHour = 0;

private:
    // Logs the absent-value lines and answers whether the source may be copied.
    static bool AcceptsReference(bool targetPresent, bool sourcePresent);
    // The lists, in load order, each only when it passes its load check.
    void PropagateLists() const;
};

}  // namespace wyrm
