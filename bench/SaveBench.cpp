#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameInstance.h"
#include "data/BoardLimits.h"
#include "data/CGameData.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "data/SaveRecordCodec.h"
#include "platform/FileStore.h"

namespace wyrm
{
namespace
{

namespace fs = std::filesystem;

// A late game: 5 full areas of high-level dragons with four skills each, the whole upgrade
// table bought up, every item owned, a full crate row and long texts.
CGameData FullBoardRecord()
{
    CGameData r;
    r.m_CurrentCoinNotation = ENumberNotation::U;
    r.m_CurrentCoinValue = 987.654f;
    MonsterSaveData area;
    MonsterSkillSaveData skills;
    for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        area.m_MonsterIndexList.push_back(slot % BoardLimits::kKindCount);
        area.m_MonsterLevelList.push_back(20 + slot % 11);
        MonsterSkillList list;
        list.m_Skill = {ESkill::MegaFlame, ESkill::HealingLight, ESkill::BlackHole,
                        ESkill::LightPillar};
        skills.m_MonsterList.push_back(list);
    }
    r.m_MonsterSaveData = std::vector<MonsterSaveData>(BoardLimits::kAreaCount, area);
    r.m_MonsterSkillSaveData = std::vector<MonsterSkillSaveData>(BoardLimits::kAreaCount, skills);
    MonsterSaveData line;
    for (int level = 0; level <= BoardLimits::kMaxLevel; ++level)
    {
        line.m_MonsterLevelList.push_back(level);
    }
    r.m_MonsterUnlockedList = std::vector<MonsterSaveData>(BoardLimits::kKindCount, line);
    SubgroupDataList group;
    for (UpgradeDataList& element : group.m_AllElementUpgradeList)
    {
        element.m_UpgradeList.assign(BoardLimits::kUpgradeKindCount, 999);
    }
    r.m_UpgradeList = std::vector<SubgroupDataList>(BoardLimits::kUpgradeGroupCount, group);
    r.m_SelectedBattleDragonGroupAndSlotIndex =
        std::vector<SubGroupAndSlotIndex>{{0, 19}, {4, 18}, {2, 7}};
    r.m_UnlockedDragonElement = std::vector<bool>(BoardLimits::kSpawnableKindCount, true);
    r.m_SpawnIndex = std::vector<int>(10, 3);
    r.m_LastLoginDate = DateTime::FromCivil(2026, 12, 23, 13, 11, 55, 123);
    r.m_PlayerName = std::string(SaveRecordCodec::kMaxTextBytes, 'n');
    r.m_PushNotificationOfflineGold = "offline-gold-reminder-000000001";
    r.m_PushNotificationFreeCrateID = "free-crate-reminder-000000001";
    r.m_CrateIndexList = std::vector<int>(8, 4);
    r.m_ItemLevelList.assign(25, 12);
    r.m_ItemCountList.assign(25, 123456);
    r.m_EquippedItemIndex = {13, 14, 15};
    r.m_Gem = 99999;
    r.m_CrateTimePassed = 12345.678901;
    r.m_BattleEnergyTimePassed = 999.123456;
    r.m_FreeCrateTimePassed = 999999.5;
    r.m_ShowIntAdTimePassed = 3.14159265358979;
    return r;
}

// A private data folder for the benchmark's files, removed at the end.
class BenchFolder
{
public:
    BenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "wyrm-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
        {
            m_Path = pattern;
            FileStore::UseDataFolder(m_Path);
        }
    }
    ~BenchFolder()
    {
        if (!m_Path.empty())
        {
            fs::remove_all(m_Path);
        }
    }
    bool Ok() const { return !m_Path.empty(); }

private:
    fs::path m_Path;
};

// A main save: the record serialised and written atomically (temp file, flush, rename).
void BM_SaveWrite(benchmark::State& state)
{
    const BenchFolder folder;
    CGameData::instance() = FullBoardRecord();
    if (!folder.Ok() || !CSaveLoad::Save())
    {
        state.SkipWithError("cannot write the save file");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Save());
    }
    state.counters["file_bytes"] =
        static_cast<double>(SaveRecordCodec::Serialise(CGameData::instance()).size());
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// Start-up's read of the main file: read, parse and check every field.
void BM_SaveLoadAndParse(benchmark::State& state)
{
    const BenchFolder folder;
    CGameData::instance() = FullBoardRecord();
    if (!folder.Ok() || !CSaveLoad::Save())
    {
        state.SkipWithError("cannot write the save file");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Load());
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(CSaveLoad::MainFilePath()));
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
}
BENCHMARK(BM_SaveLoadAndParse)->Unit(benchmark::kMicrosecond);

// The whole start-up path of a save: read, parse, check, then copy into the player state.
void BM_SaveLoadAndApply(benchmark::State& state)
{
    const BenchFolder folder;
    CGameData::instance() = FullBoardRecord();
    if (!folder.Ok() || !CSaveLoad::Save())
    {
        state.SkipWithError("cannot write the save file");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Load() && CSaveLoad::m_SavedGame.PropagateLoadData());
    }
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
    CPlayerData::ResetStatics();
    GameInstance::ResetStatics();
}
BENCHMARK(BM_SaveLoadAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
