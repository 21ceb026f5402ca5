/*
 * Moves the player's progress between the static fields of CPlayerData and a CGameData record.
 * Saving fills the one shared record field by field, then hands over to CSaveLoad. Loading copies
 * from whichever record it is called on: it refuses the record when a needed list is absent, and
 * otherwise assigns plain values directly while PropagateLists checks size or shape first.
 * GameInstance::m_HasLoadingError is raised for the whole load and stays raised after a refusal. A
 * field that must survive a restart needs a line on the save side and one on the load side.
 */
#include "data/CGameData.h"

#include "core/CEventManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{

constexpr std::size_t kMinBoardSlots = 20;
// The smallest count that passes: a list of 21 entries is copied, one of 20 is not.
constexpr std::size_t kMinItemEntries = 21;
constexpr std::size_t kMinEquipEntries = 3;

// Copies a list into the player state when it is present and passes its check.
template <class T, class Check>
void CopyListIf(const std::optional<T>& source, T& target, Check check)
{
    // The order matters: the checks call front(), which is undefined on an empty vector, so
    // presence and emptiness are tested first. A list that fails leaves the target as it was.
    if (source.has_value() && !source->empty() && check(*source))
    {
        target = *source;
    }
}

template <class T>
void CopyListIfNotEmpty(const std::optional<T>& source, T& target)
{
    CopyListIf(source, target, [](const T&) { return true; });
}

// For record lists that are not optional: one that was never filled has size 0, falls below the
// minimum and leaves the target alone.
template <class T>
void CopyListIfAtLeast(const T& source, T& target, std::size_t minEntries)
{
    if (source.size() >= minEntries)
    {
        target = source;
    }
}

// Looks at the first area only: 20 slots there pass and 19 fail, whatever the later areas hold.
// The caller must rule out an empty board.
bool BoardIsFull(const std::vector<MonsterSaveData>& board)
{
    return board.front().m_MonsterIndexList.size() >= kMinBoardSlots;
}

// Looks into the first group and its first element only; the emptiness test on the left keeps the
// second front() call valid.
bool UpgradesHaveLevels(const std::vector<SubgroupDataList>& upgrades)
{
    const std::vector<UpgradeDataList>& elements = upgrades.front().m_AllElementUpgradeList;
    return !elements.empty() && !elements.front().m_UpgradeList.empty();
}

bool SkillsHaveSlots(const std::vector<MonsterSkillSaveData>& skills)
{
    const std::vector<MonsterSkillList>& slots = skills.front().m_MonsterList;
    return !slots.empty() && !slots.front().m_Skill.empty();
}

}  // namespace

CGameData& CGameData::instance()
{
    static CGameData record;
    return record;
}

// Assigns into the existing object, so references already handed out by instance() stay valid and
// see the default values.
void CGameData::ResetStatics()
{
    instance() = CGameData{};
}

// With both sides absent, only the source line is logged and the answer is false. An absent target
// alone is logged but still answers true, which is how a fresh record gets its lists on the first
// save.
bool CGameData::AcceptsReference(bool targetPresent, bool sourcePresent)
{
    if (!sourcePresent)
    {
        Log::Info("Null Data Present SetLoadData");
        return false;
    }
    if (!targetPresent)
    {
        Log::Info("Null Ref Data Present SetLoadData");
    }
    return true;
}

void CGameData::SaveGameData(bool isBackup)
{
    Log::Info("SaveGameData");
    using P = CPlayerData;
    CGameData& r = instance();
    SetLoadData(r.m_CurrentCoinNotation, P::m_CurrentCoinNotation);
    SetLoadData(r.m_CurrentCoinValue, P::m_CurrentCoinValue);
    SetLoadData(r.m_MonsterSaveData, P::m_MonsterSaveData);
    SetLoadData(r.m_MonsterUnlockedList, P::m_MonsterUnlockedList);
    SetLoadData(r.m_UpgradeList, P::m_UpgradeList);
    SetLoadData(r.m_MonsterSkillSaveData, P::m_MonsterSkillSaveData);
    SetLoadData(r.m_SelectedBattleDragonGroupAndSlotIndex,
                P::m_SelectedBattleDragonGroupAndSlotIndex);
    SetLoadData(r.m_UnlockedDragonElement, P::m_UnlockedDragonElement);
    SetLoadData(r.m_SpawnIndex, P::m_SpawnIndex);
    SetLoadData(r.m_UnlockedSubgroupIndex, P::m_UnlockedSubgroupIndex);
    SetLoadData(r.m_CurrentSubGroupIndex, P::m_CurrentSubGroupIndex);
    SetLoadData(r.m_Gem, P::GemAmount());
    SetLoadData(r.m_LastLoginDate, P::m_LastLoginDate);
    SetLoadData(r.m_PlayerName, P::m_PlayerName);
    SetLoadData(r.m_PlayerRank, P::m_PlayerRank);
    SetLoadData(r.m_WinAmount, P::m_WinAmount);
    SetLoadData(r.m_TutorialIndex, P::m_TutorialIndex);
    SetLoadData(r.m_HasFinishedTutorial, P::m_HasFinishedTutorial);
    SetLoadData(r.m_HasRatedGame, P::m_HasRatedGame);
    SetLoadData(r.m_MusicVolumeDecrease, P::m_MusicVolumeDecrease);
    SetLoadData(r.m_SoundVolumeDecrease, P::m_SoundVolumeDecrease);
    SetLoadData(r.m_CrateTimePassed, P::CrateTimePassed());
    SetLoadData(r.m_BattleEnergyTimePassed, P::BattleEnergyTimePassed());
    SetLoadData(r.m_FreeCrateTimePassed, P::FreeCrateTimePassed());
    SetLoadData(r.m_ShowIntAdTimePassed, P::ShowIntAdTimePassed());
    SetLoadData(r.m_HasActivatedCrateTimer, P::m_HasActivatedCrateTimer);
    SetLoadData(r.m_ActivatedCrateIndex, P::m_ActivatedCrateIndex);
    SetLoadData(r.m_CrateWatchAdAmount, P::m_CrateWatchAdAmount);
    SetLoadData(r.m_CrateIndexList, P::m_CrateIndexList);
    SetLoadData(r.m_TotalWatchAdCount, P::m_TotalWatchAdCount);
    SetLoadData(r.m_EnablePushNotification, P::m_EnablePushNotification);
    SetLoadData(r.m_PushNotificationOfflineGold, P::m_PushNotificationOfflineGold);
    SetLoadData(r.m_PushNotificationFreeCrateID, P::m_PushNotificationFreeCrateID);
    SetLoadData(r.m_EnableAutoFight, P::m_EnableAutoFight);
    SetLoadData(r.m_ClaimedNewsletterGemReward, P::m_ClaimedNewsletterGemReward);
    SetLoadData(r.m_SubscribedEmail, P::m_SubscribedEmail);
    SetLoadData(r.m_HighestMergeLevelReached, P::m_HighestMergeLevelReached);
    SetLoadData(r.m_ItemLevelList, P::m_ItemLevelList);
    SetLoadData(r.m_ItemCountList, P::m_ItemCountList);
    SetLoadData(r.m_EquippedItemIndex, P::m_EquippedItemIndex);
    SetLoadData(r.m_PermaEarningLevel, P::m_PermaEarningLevel);
    SetLoadData(r.m_PermaOfflineMaxHour, P::m_PermaOfflineMaxHour);
    // The shared record already holds the new state here, so a backup save changes it in memory
    // just as a main save does.
    if (isBackup)
    {
        CSaveLoad::SaveBackup();
    }
    else
    {
        CSaveLoad::Save();
    }
}

// Tests presence, not content: an empty board list still counts as complete and is passed over
// later by CopyListIf.
bool CGameData::IsComplete() const
{
    return m_MonsterSaveData && m_MonsterUnlockedList && m_UpgradeList && m_MonsterSkillSaveData &&
           m_SelectedBattleDragonGroupAndSlotIndex && m_UnlockedDragonElement && m_SpawnIndex;
}

// Each list is judged alone, so one that fails keeps the player state's current list while the
// others are still replaced.
void CGameData::PropagateLists() const
{
    using P = CPlayerData;
    CopyListIf(m_MonsterSaveData, P::m_MonsterSaveData, BoardIsFull);
    CopyListIfNotEmpty(m_MonsterUnlockedList, P::m_MonsterUnlockedList);
    CopyListIfNotEmpty(m_SpawnIndex, P::m_SpawnIndex);
    CopyListIfAtLeast(m_ItemCountList, P::m_ItemCountList, kMinItemEntries);
    CopyListIfAtLeast(m_ItemLevelList, P::m_ItemLevelList, kMinItemEntries);
    CopyListIfAtLeast(m_EquippedItemIndex, P::m_EquippedItemIndex, kMinEquipEntries);
    CopyListIf(m_UpgradeList, P::m_UpgradeList, UpgradesHaveLevels);
    CopyListIf(m_MonsterSkillSaveData, P::m_MonsterSkillSaveData, SkillsHaveSlots);
    CopyListIfNotEmpty(m_SelectedBattleDragonGroupAndSlotIndex,
                       P::m_SelectedBattleDragonGroupAndSlotIndex);
    CopyListIfNotEmpty(m_UnlockedDragonElement, P::m_UnlockedDragonElement);
}

bool CGameData::PropagateLoadData() const
{
    // Raised before the completeness check so that the early return leaves it standing.
    GameInstance::m_HasLoadingError = true;
    if (!IsComplete())
    {
        Log::Error("Version : " + Application::Version() + "Error: Loading game data error");
        return false;
    }
    using P = CPlayerData;
    P::m_CurrentCoinNotation = m_CurrentCoinNotation;
    P::m_CurrentCoinValue = m_CurrentCoinValue;
    P::m_CurrentSubGroupIndex = m_CurrentSubGroupIndex;
    P::m_UnlockedSubgroupIndex = m_UnlockedSubgroupIndex;
    PropagateLists();
    P::m_LastLoginDate = m_LastLoginDate;
    P::m_PlayerRank = m_PlayerRank;
    P::m_WinAmount = m_WinAmount;
    P::SetPlayerName(m_PlayerName.value_or(""));
    // Unlike the assignments around it, this takes effect later, so GemAmount() can still give the
    // old figure when this method returns.
    CEventManager::Queue<CEventPlayer_SetGem>(m_Gem);
    P::m_TutorialIndex = m_TutorialIndex;
    P::m_HasFinishedTutorial = m_HasFinishedTutorial;
    P::m_HasRatedGame = m_HasRatedGame;
    P::m_MusicVolumeDecrease = m_MusicVolumeDecrease;
    P::m_SoundVolumeDecrease = m_SoundVolumeDecrease;
    P::SetCrateTimePassed(m_CrateTimePassed);
    P::SetBattleEnergyTimePassed(m_BattleEnergyTimePassed);
    P::SetFreeCrateTimePassed(m_FreeCrateTimePassed);
    P::SetShowIntAdTimePassed(m_ShowIntAdTimePassed);
    P::m_HasActivatedCrateTimer = m_HasActivatedCrateTimer;
    P::m_ActivatedCrateIndex = m_ActivatedCrateIndex;
    P::m_CrateWatchAdAmount = m_CrateWatchAdAmount;
    // An absent crate list empties the player's list, whereas an absent list in PropagateLists
    // would leave the current one in place.
    P::m_CrateIndexList = m_CrateIndexList.value_or(std::vector<int>{});
    P::m_TotalWatchAdCount = m_TotalWatchAdCount;
    P::m_EnablePushNotification = m_EnablePushNotification;
    P::m_EnableAutoFight = m_EnableAutoFight;
    P::m_PushNotificationOfflineGold = m_PushNotificationOfflineGold;
    P::m_PushNotificationFreeCrateID = m_PushNotificationFreeCrateID;
    P::m_ClaimedNewsletterGemReward = m_ClaimedNewsletterGemReward;
    P::m_SubscribedEmail = m_SubscribedEmail;
    P::m_HighestMergeLevelReached = m_HighestMergeLevelReached;
    P::m_PermaEarningLevel = m_PermaEarningLevel;
    P::m_PermaOfflineMaxHour = m_PermaOfflineMaxHour;
    // Lowered only after the last copy, so a cleared flag means the whole record went through.
    GameInstance::m_HasLoadingError = false;
    return true;
}

}  // namespace wyrm
