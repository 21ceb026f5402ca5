/*
 * Builds a save record with the same values on every call. LateGameRecord sets the single values
 * and short lists itself and passes the record by reference to helpers for the board, the unlock
 * and upgrade tables and the items. The helpers write to different fields, so their order does not
 * matter.
 */
#include "support/SaveRecordFixtures.h"

#include "data/BoardLimits.h"

namespace wyrm
{
namespace
{

// Every area of the board and of the skill table; every seventh slot is empty.
void FillBoard(CGameData& r)
{
    // The fields hold no list until emplace() makes an empty one; the push_back calls through ->
    // below rely on it.
    r.m_MonsterSaveData.emplace();
    r.m_MonsterSkillSaveData.emplace();
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        MonsterSaveData board;
        MonsterSkillSaveData skills;
        for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
        {
            const bool empty = (area + slot) % 7 == 0;
            // An empty slot has -1 in both lists, so they stay the same length. Area 2, slot 3
            // gets index 5 % 6 = 5 and level 1 + 17 % 30 = 18.
            board.m_MonsterIndexList.push_back(empty ? -1 : (area + slot) % 6);
            board.m_MonsterLevelList.push_back(empty ? -1 : 1 + (area * 7 + slot) % 30);
            MonsterSkillList list;
            // Empty slots get skills too. Area 2, slot 3 holds 3, 20, None and 53.
            list.m_Skill = {static_cast<ESkill>(slot % 56), static_cast<ESkill>((slot + 17) % 56),
                            ESkill::None, static_cast<ESkill>(55 - area)};
            skills.m_MonsterList.push_back(list);
        }
        r.m_MonsterSaveData->push_back(board);
        r.m_MonsterSkillSaveData->push_back(skills);
    }
}

// The discovered levels of every kind and every upgrade of every group, each level its own.
void FillKindsAndUpgrades(CGameData& r)
{
    r.m_MonsterUnlockedList.emplace();
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        MonsterSaveData line;
        line.m_MonsterLevelList = {0, 1, 2, kind + 3, 30};
        r.m_MonsterUnlockedList->push_back(line);
    }
    // Sized up front because the loops assign by index. With e and k below 10 the values cannot
    // collide: g 2, e 3, k 1 gives 231.
    r.m_UpgradeList.emplace(BoardLimits::kUpgradeGroupCount);
    for (int g = 0; g < BoardLimits::kUpgradeGroupCount; ++g)
    {
        for (int e = 0; e < BoardLimits::kUpgradeElementCount; ++e)
        {
            for (int k = 0; k < BoardLimits::kUpgradeKindCount; ++k)
            {
                (*r.m_UpgradeList)[g].m_AllElementUpgradeList[e].m_UpgradeList[k] =
                    g * 100 + e * 10 + k;
            }
        }
    }
}

void FillItems(CGameData& r)
{
    for (int i = 0; i < 25; ++i)
    {
        // Levels wrap after 12, so items 0 and 13 share level 0, while the counts run from 0 to
        // 2664 without a repeat.
        r.m_ItemLevelList.push_back(i % 13);
        r.m_ItemCountList.push_back(i * 111);
    }
    r.m_EquippedItemIndex = {15, 0, 7};
}

}  // namespace

CGameData LateGameRecord()
{
    CGameData r;
    r.m_CurrentCoinNotation = ENumberNotation::T;
    r.m_CurrentCoinValue = 123.456f;
    FillBoard(r);
    FillKindsAndUpgrades(r);
    r.m_SelectedBattleDragonGroupAndSlotIndex = {{0, 3}, {4, 19}, {-1, -1}};
    r.m_UnlockedDragonElement = {true, false, true, true};
    r.m_SpawnIndex = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    r.m_UnlockedSubgroupIndex = 4;
    r.m_CurrentSubGroupIndex = 2;
    r.m_Gem = 4321;
    r.m_LastLoginDate = DateTime::FromCivil(2026, 12, 23, 13, 11, 55, 123);
    // The last two bytes are one UTF-8 letter, so the name is longer in bytes than in characters.
    r.m_PlayerName = "Ember Queen \xC3\xA9";
    r.m_PlayerRank = 17;
    r.m_WinAmount = 3;
    r.m_TutorialIndex = 9;
    r.m_HasFinishedTutorial = true;
    r.m_HasRatedGame = true;
    r.m_MusicVolumeDecrease = 0.25f;
    r.m_SoundVolumeDecrease = 0.1f;
    r.m_CrateTimePassed = 1234.5;
    r.m_BattleEnergyTimePassed = 999.0;
    r.m_FreeCrateTimePassed = 0.1;
    r.m_ShowIntAdTimePassed = 86400.75;
    r.m_HasActivatedCrateTimer = true;
    r.m_ActivatedCrateIndex = 2;
    r.m_CrateWatchAdAmount = 1;
    r.m_CrateIndexList = {1, 0, 4, 2};
    r.m_TotalWatchAdCount = 77;
    r.m_EnablePushNotification = true;
    r.m_PushNotificationOfflineGold = "offline-gold-17";
    r.m_PushNotificationFreeCrateID = "";
    r.m_EnableAutoFight = true;
    r.m_ClaimedNewsletterGemReward = true;
    r.m_SubscribedEmail = false;
    r.m_HighestMergeLevelReached = 30;
    FillItems(r);
    r.m_PermaEarningLevel = 5;
    r.m_PermaOfflineMaxHour = 6;
    return r;
}

}  // namespace wyrm
