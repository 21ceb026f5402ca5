/*
 * Checks how game state travels between the live player state, the record and the two save files.
 * SaveGameData gathers CPlayerData into the CGameData instance and writes it through CSaveLoad;
 * Load reads a file into m_SavedGame, and PropagateLoadData copies that record back into
 * CPlayerData. All these classes keep their state in statics, so the fixture resets them and gives
 * each test an empty folder of its own. Tests that want to prove data came from disk reset
 * CSaveLoad between saving and loading. The rest covers damaged files, deletion, and records that
 * are incomplete or hold lists that are too short.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GameInstance.h"
#include "data/BoardLimits.h"
#include "data/CGameData.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "data/SaveRecordCodec.h"
#include "platform/Application.h"
#include "platform/FileStore.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{

namespace fs = std::filesystem;

// A record that passes every load check: a full first area, 21 item entries, 3 equip slots.
CGameData CompleteRecord()
{
    // Builds a new, equal record on each call, so a test can change its own copy and still compare
    // against a second call. Values are chosen to differ from the defaults, so a field lost on the
    // way shows up.
    CGameData r;
    MonsterSaveData area;
    // Index and level lists are parallel and must have the same length. Slot 0 is the one filled
    // slot and the rest hold -1.
    area.m_MonsterIndexList.assign(BoardLimits::kSlotsPerArea, -1);
    area.m_MonsterLevelList.assign(BoardLimits::kSlotsPerArea, -1);
    area.m_MonsterIndexList[0] = 2;
    area.m_MonsterLevelList[0] = 7;
    r.m_MonsterSaveData = std::vector<MonsterSaveData>{area};
    MonsterSaveData line;
    line.m_MonsterLevelList = {0, 7};
    r.m_MonsterUnlockedList = std::vector<MonsterSaveData>{line};
    SubgroupDataList group;
    group.m_AllElementUpgradeList[2].m_UpgradeList[0] = 11;
    r.m_UpgradeList = std::vector<SubgroupDataList>{group};
    MonsterSkillSaveData skills;
    MonsterSkillList slot;
    slot.m_Skill[0] = ESkill::Fireball;
    // Every slot gets a copy of the same skill list: Fireball first, then three empty slots.
    skills.m_MonsterList.assign(BoardLimits::kSlotsPerArea, slot);
    r.m_MonsterSkillSaveData = std::vector<MonsterSkillSaveData>{skills};
    r.m_SelectedBattleDragonGroupAndSlotIndex = std::vector<SubGroupAndSlotIndex>{{0, 0}};
    r.m_UnlockedDragonElement = std::vector<bool>{false, false, true, false};
    r.m_SpawnIndex = std::vector<int>{2, 2, 2, 2, 2};
    // 21 is the shortest length the load check accepts for the item lists; a later case shows 20
    // being refused.
    r.m_ItemLevelList.assign(21, 3);
    r.m_ItemCountList.assign(21, 9);
    r.m_EquippedItemIndex = {4, 0, 9};
    r.m_CurrentCoinNotation = ENumberNotation::M;
    r.m_CurrentCoinValue = 12.5f;
    r.m_CurrentSubGroupIndex = 1;
    r.m_UnlockedSubgroupIndex = 2;
    r.m_PlayerName = "Rex";
    r.m_PlayerRank = 8;
    r.m_BattleEnergyTimePassed = 42.5;
    r.m_FreeCrateTimePassed = 17.0;
    r.m_CrateIndexList = std::vector<int>{1, 2};
    r.m_LastLoginDate = DateTime::FromCivil(2025, 6, 1, 8, 30, 0);
    // Only this notification text is set. The offline gold text stays absent, which lets the
    // reload test check that absence survives the trip as well.
    r.m_PushNotificationFreeCrateID = "crate-3";
    r.m_PermaOfflineMaxHour = 4;
    return r;
}

// These statics outlive a test, so anything left in them would leak into the next one. The log
// settings and the application version are not covered here; whoever changes those has to restore
// them.
void ResetGame()
{
    CPlayerData::ResetStatics();
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
    GameInstance::ResetStatics();
}

// Every test gets its own empty data folder and a fresh game.
class SaveFilesTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a folder
    // that was not set up. Capturing starts last, which lets tests that expect an empty log see
    // just their own lines.
    void SetUp() override
    {
        // mkdtemp replaces the six X characters inside the buffer it is given, so the path has to
        // be a modifiable string and is copied to m_Folder only afterwards.
        std::string pattern = (fs::temp_directory_path() / "wyrm-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        ASSERT_TRUE(FileStore::UseDataFolder(m_Folder));
        ResetGame();
        Log::SetEchoToStderr(false);
        Log::StartCapture();
    }

    // Runs even when an assertion ended the test early, so the folder is removed and the echo to
    // stderr comes back in either case.
    void TearDown() override
    {
        Log::StopCapture();
        Log::SetEchoToStderr(true);
        ResetGame();
        fs::remove_all(m_Folder);
    }

    // Writes raw bytes without going through the codec, which allows contents a real save would
    // not produce. The temporary stream is closed at the end of the statement, so the bytes are in
    // the file when this returns.
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path m_Folder;
};

// The names are written out in full because they are part of the save contract: a game that looks
// under another name would not find a file stored under this one.
TEST_F(SaveFilesTest, FilesLiveInTheDataFolderUnderTheirOwnNames)
{
    EXPECT_EQ(CSaveLoad::MainFilePath(), m_Folder.string() + "/savedGames_Debug01.gd");
    EXPECT_EQ(CSaveLoad::BackupFilePath(),
              m_Folder.string() + "/savedGames_RobotBackupFileQORVEL.gd");
}

TEST_F(SaveFilesTest, SavedRecordsLoadBackFromTheirOwnFile)
{
    CGameData::instance() = CompleteRecord();
    ASSERT_TRUE(CSaveLoad::Save());
    // Saving also updates m_SavedGame in memory, so it matches the new file without a load.
    EXPECT_EQ(CSaveLoad::m_SavedGame, CompleteRecord());
    EXPECT_FALSE(FileStore::Exists(CSaveLoad::BackupFilePath()));

    CGameData::instance().m_PlayerName = "Backup";
    ASSERT_TRUE(CSaveLoad::SaveBackup());
    EXPECT_EQ(CSaveLoad::m_SavedGame.m_PlayerName, "Backup") << "a backup save sets it too";

    // Clears the copies in memory. Without this the comparisons below could pass on what the two
    // saves left behind.
    CSaveLoad::ResetStatics();
    ASSERT_TRUE(CSaveLoad::Load());
    EXPECT_EQ(CSaveLoad::m_SavedGame, CompleteRecord());
    // Loading the backup fills m_SavedGameBackup and leaves m_SavedGame alone, which is why the
    // name there is still Rex.
    ASSERT_TRUE(CSaveLoad::LoadBackup());
    EXPECT_EQ(CSaveLoad::m_SavedGameBackup.m_PlayerName, "Backup");
    EXPECT_EQ(CSaveLoad::m_SavedGame.m_PlayerName, "Rex");
}

// Every kind of bad file goes through both loaders, six cases by two files. A failed load has to
// return false and leave both records in memory as they were.
TEST_F(SaveFilesTest, UnreadableFilesAreNotLoadedAndLeaveTheRecordAlone)
{
    struct Case
    {
        std::string name;
        std::function<void(const std::string& path)> prepare;
    };
    const std::vector<Case> cases = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& path) { WriteFile(path, ""); }},
        {"garbage",
         [](const std::string& path)
         {
             // The literal is split because a hex escape takes every hex digit that follows it:
             // the E of ELF would otherwise be read as part of the escape.
             WriteFile(path,
                       "\x7F"
                       "ELF garbage");
         }},
        {"cut short",
         [](const std::string& path)
         {
             // Begins with valid bytes and drops the last ten, so the opening of the file looks
             // right and the fault shows only near the end.
             const std::string good = SaveRecordCodec::Serialise(CompleteRecord());
             WriteFile(path, good.substr(0, good.size() - 10));
         }},
        {"over the size cap", [](const std::string& path)
         { WriteFile(path, std::string(SaveRecordCodec::kMaxFileBytes + 1, ' ')); }},
        {"a folder in its place", [](const std::string& path) { fs::create_directory(path); }},
    };
    // Pairs of function pointers, path getter and loader, so that one loop body serves the main
    // file and the backup.
    const auto loaders = {
        std::pair{&CSaveLoad::MainFilePath, &CSaveLoad::Load},
        std::pair{&CSaveLoad::BackupFilePath, &CSaveLoad::LoadBackup},
    };
    for (const Case& c : cases)
    {
        for (const auto& [path, load] : loaders)
        {
            SCOPED_TRACE(c.name + " " + path());
            // Two different marker values, so that a loader writing into the wrong record, or
            // clearing either one, is caught.
            CSaveLoad::m_SavedGame.m_Gem = 5;
            CSaveLoad::m_SavedGameBackup.m_Gem = 6;
            c.prepare(path());
            EXPECT_FALSE(load());
            EXPECT_EQ(CSaveLoad::m_SavedGame.m_Gem, 5);
            EXPECT_EQ(CSaveLoad::m_SavedGameBackup.m_Gem, 6);
            // remove_all handles a file, a folder and a missing path alike. The next case needs
            // the path free again, above all after the case that puts a folder there.
            fs::remove_all(path());
        }
    }
}

// The two deletions are independent: removing the main file must leave the backup in place. The
// log count runs on, so it is 1 after the first deletion and 2 after the second.
TEST_F(SaveFilesTest, DeleteRemovesAFileAndLogsIt)
{
    CGameData::instance() = CompleteRecord();
    ASSERT_TRUE(CSaveLoad::Save());
    ASSERT_TRUE(CSaveLoad::SaveBackup());
    CSaveLoad::Delete();
    EXPECT_FALSE(FileStore::Exists(CSaveLoad::MainFilePath()));
    EXPECT_TRUE(FileStore::Exists(CSaveLoad::BackupFilePath()));
    EXPECT_EQ(Log::CountLines("Deleted"), 1u);
    CSaveLoad::DeleteBackup();
    EXPECT_FALSE(FileStore::Exists(CSaveLoad::BackupFilePath()));
    EXPECT_EQ(Log::CountLines("Deleted"), 2u);
}

// The folder is checked too, so that deleting cannot leave a new file behind.
TEST_F(SaveFilesTest, DeletingAMissingFileDoesNothingAndLogsNothing)
{
    CSaveLoad::Delete();
    CSaveLoad::DeleteBackup();
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_TRUE(fs::is_empty(m_Folder));
}

TEST_F(SaveFilesTest, AnUnreadableMainFileIsKeptAsideBeforeANewGame)
{
    CSaveLoad::KeepDamagedMainFile();
    EXPECT_TRUE(Log::Captured().empty()) << "no file, nothing to keep";
    EXPECT_TRUE(fs::is_empty(m_Folder));

    // An older kept file is already in the way, so the move has to replace it rather than fail or
    // keep the old bytes.
    WriteFile(CSaveLoad::DamagedFilePath(), "older damage");
    // A save cut off in the middle of a key. The bytes must arrive in the kept file exactly as
    // they were, with no attempt to repair them.
    WriteFile(CSaveLoad::MainFilePath(), "{\"format\":\"wyrmforge-save\",\"ver");
    CSaveLoad::KeepDamagedMainFile();
    EXPECT_FALSE(FileStore::Exists(CSaveLoad::MainFilePath()));
    EXPECT_EQ(FileStore::ReadAll(CSaveLoad::DamagedFilePath(), 1024),
              "{\"format\":\"wyrmforge-save\",\"ver");
    EXPECT_EQ(CSaveLoad::DamagedFilePath(), CSaveLoad::MainFilePath() + ".damaged");
}

TEST_F(SaveFilesTest, SaveGameDataWritesThePlayerStateToTheChosenFile)
{
    // After a reset the board list is empty, so the collections have to be created before the
    // lines below index into area 1 and slot 4.
    CPlayerData::FillCreationCollections();
    CPlayerData::m_CurrentCoinNotation = ENumberNotation::B;
    CPlayerData::m_CurrentCoinValue = 3.5f;
    CPlayerData::m_MonsterSaveData[1].m_MonsterIndexList[4] = 5;
    CPlayerData::m_MonsterSaveData[1].m_MonsterLevelList[4] = 12;
    CPlayerData::m_ItemCountList[7] = 33;
    CPlayerData::m_CrateIndexList = {3};
    CPlayerData::SetPlayerName("Ash");
    CPlayerData::SetFreeCrateTimePassed(123.25);
    CPlayerData::m_LastLoginDate = DateTime::FromCivil(2026, 1, 2, 3, 4, 5);

    // The argument picks the file: false writes the main one, true the backup. The record starts
    // without its lists, which is what the second log line reports on a first save.
    CGameData::SaveGameData(false);
    EXPECT_TRUE(Log::HasLine("SaveGameData"));
    EXPECT_TRUE(Log::HasLine("Null Ref Data Present SetLoadData")) << "first save fills lists";
    EXPECT_FALSE(FileStore::Exists(CSaveLoad::BackupFilePath()));
    // Only the save statics are cleared. CPlayerData keeps its values, so the loaded record can be
    // compared directly with the state it was made from.
    CSaveLoad::ResetStatics();
    ASSERT_TRUE(CSaveLoad::Load());
    const CGameData& saved = CSaveLoad::m_SavedGame;
    EXPECT_EQ(saved.m_CurrentCoinNotation, ENumberNotation::B);
    EXPECT_EQ(saved.m_CurrentCoinValue, 3.5f);
    EXPECT_EQ(saved.m_MonsterSaveData, CPlayerData::m_MonsterSaveData);
    EXPECT_EQ(saved.m_UpgradeList, CPlayerData::m_UpgradeList);
    EXPECT_EQ(saved.m_MonsterSkillSaveData, CPlayerData::m_MonsterSkillSaveData);
    EXPECT_EQ(saved.m_ItemCountList, CPlayerData::m_ItemCountList);
    EXPECT_EQ(saved.m_CrateIndexList, std::vector<int>{3});
    EXPECT_EQ(saved.m_PlayerName, "Ash");
    EXPECT_EQ(saved.m_FreeCrateTimePassed, 123.25);
    EXPECT_EQ(saved.m_LastLoginDate, CPlayerData::m_LastLoginDate);
    // Nothing in this test sets the flag, and a new record holds false, so true can only have come
    // from the player state.
    EXPECT_TRUE(saved.m_EnablePushNotification);
    EXPECT_TRUE(saved.IsComplete());

    CGameData::SaveGameData(true);
    EXPECT_TRUE(FileStore::Exists(CSaveLoad::BackupFilePath()));
}

// After the reset the player has no name and no notification texts. Saving then skips each absent
// text with a log line instead of clearing the one in the record, and an absent text that was not
// in the record either stays absent.
TEST_F(SaveFilesTest, AnAbsentPlayerTextNeverOverwritesASavedOne)
{
    CGameData::instance().m_PlayerName = "Kept";
    CGameData::instance().m_PushNotificationOfflineGold = "gold-1";
    CGameData::SaveGameData(false);
    // One line for each of the three optional texts checked below. The message for missing lists
    // reads "Null Ref Data" and so does not match this one.
    EXPECT_EQ(Log::CountLines("Null Data Present SetLoadData"), 3u);
    EXPECT_EQ(CGameData::instance().m_PlayerName, "Kept");
    EXPECT_EQ(CGameData::instance().m_PushNotificationOfflineGold, "gold-1");
    EXPECT_FALSE(CGameData::instance().m_PushNotificationFreeCrateID.has_value());
}

// The full round trip: record to file, file to m_SavedGame, m_SavedGame to the player state. The
// player state is still fresh from SetUp, so the values checked below can only come from the copy.
TEST_F(SaveFilesTest, SaveLoadAndCopyBringsTheSameGameBack)
{
    CGameData::instance() = CompleteRecord();
    ASSERT_TRUE(CSaveLoad::Save());
    CSaveLoad::ResetStatics();
    ASSERT_TRUE(CSaveLoad::Load());
    ASSERT_TRUE(CSaveLoad::m_SavedGame.PropagateLoadData());
    EXPECT_FALSE(GameInstance::m_HasLoadingError);
    EXPECT_EQ(CPlayerData::m_CurrentCoinNotation, ENumberNotation::M);
    EXPECT_EQ(CPlayerData::m_CurrentCoinValue, 12.5f);
    EXPECT_EQ(CPlayerData::m_CurrentSubGroupIndex, 1);
    EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, 2);
    EXPECT_EQ(CPlayerData::m_MonsterSaveData, *CompleteRecord().m_MonsterSaveData);
    EXPECT_EQ(CPlayerData::m_UpgradeList, *CompleteRecord().m_UpgradeList);
    EXPECT_EQ(CPlayerData::m_MonsterSkillSaveData, *CompleteRecord().m_MonsterSkillSaveData);
    EXPECT_EQ(CPlayerData::m_EquippedItemIndex, (std::vector<int>{4, 0, 9}));
    EXPECT_EQ(CPlayerData::PlayerName(), "Rex");
    EXPECT_EQ(CPlayerData::m_PlayerRank, 8);
    EXPECT_EQ(CPlayerData::BattleEnergyTimePassed(), 42.5);
    EXPECT_EQ(CPlayerData::FreeCrateTimePassed(), 17.0);
    EXPECT_EQ(CPlayerData::m_CrateIndexList, (std::vector<int>{1, 2}));
    EXPECT_EQ(CPlayerData::m_LastLoginDate, DateTime::FromCivil(2025, 6, 1, 8, 30, 0));
    EXPECT_EQ(CPlayerData::m_PushNotificationFreeCrateID, "crate-3");
    EXPECT_FALSE(CPlayerData::m_PushNotificationOfflineGold.has_value());
    // The save test above gets true from a player state that was never loaded, so false here shows
    // that the record's value replaces the player's.
    EXPECT_FALSE(CPlayerData::m_EnablePushNotification) << "the record's own value";
    EXPECT_EQ(CPlayerData::m_PermaOfflineMaxHour, 4);
}

// The player state's creation collections survive every list that fails its load check.
TEST_F(SaveFilesTest, ListsFailingTheirLoadCheckKeepThePlayersOwn)
{
    // change spoils one list of a complete record, and inPlayerState compares that list with the
    // player's after the copy. copied is the answer expected from that comparison: false means the
    // player does not hold the record's version.
    struct Case
    {
        std::string name;
        std::function<void(CGameData&)> change;
        bool copied;
        std::function<bool(const CGameData&)> inPlayerState;
    };
    const auto board = [](const CGameData& r)
    { return CPlayerData::m_MonsterSaveData == *r.m_MonsterSaveData; };
    const auto items = [](const CGameData& r)
    {
        return CPlayerData::m_ItemLevelList == r.m_ItemLevelList &&
               CPlayerData::m_ItemCountList == r.m_ItemCountList;
    };
    const auto equipment = [](const CGameData& r)
    { return CPlayerData::m_EquippedItemIndex == r.m_EquippedItemIndex; };
    const auto upgrades = [](const CGameData& r)
    { return CPlayerData::m_UpgradeList == *r.m_UpgradeList; };
    const auto skills = [](const CGameData& r)
    { return CPlayerData::m_MonsterSkillSaveData == *r.m_MonsterSkillSaveData; };
    // Both parallel lists are resized together, so the case tests the number of slots and not a
    // mismatch between the lists. Added slots are filled with -1.
    const auto resizeFirstArea = [](CGameData& r, std::size_t slots)
    {
        (*r.m_MonsterSaveData)[0].m_MonsterIndexList.resize(slots, -1);
        (*r.m_MonsterSaveData)[0].m_MonsterLevelList.resize(slots, -1);
    };
    // The rows around a limit show that it is a minimum: a first area of 19 slots is refused,
    // while 20 and 21 are both copied. Item lists need 21 entries and equipment 3. Upgrades and
    // skills are also checked one level deeper, so an outer list that has entries but holds an
    // empty inner one is refused.
    const std::vector<Case> cases = {
        {"board with 20 slots in the first area", [](CGameData&) {}, true, board},
        {"board with 19 slots in the first area", [&](CGameData& r) { resizeFirstArea(r, 19); },
         false, board},
        {"board with 21 slots in the first area", [&](CGameData& r) { resizeFirstArea(r, 21); },
         true, board},
        {"empty board", [](CGameData& r) { r.m_MonsterSaveData->clear(); }, false,
         [](const CGameData&) { return CPlayerData::m_MonsterSaveData.empty(); }},
        {"item lists of 21", [](CGameData&) {}, true, items},
        {"item lists of 20",
         [](CGameData& r)
         {
             r.m_ItemLevelList.resize(20);
             r.m_ItemCountList.resize(20);
         },
         false, items},
        {"equipment of 3", [](CGameData&) {}, true, equipment},
        {"equipment of 2", [](CGameData& r) { r.m_EquippedItemIndex.resize(2); }, false, equipment},
        {"upgrades with levels", [](CGameData&) {}, true, upgrades},
        {"upgrade group without elements",
         [](CGameData& r) { (*r.m_UpgradeList)[0].m_AllElementUpgradeList.clear(); }, false,
         upgrades},
        {"upgrade element without levels",
         [](CGameData& r)
         { (*r.m_UpgradeList)[0].m_AllElementUpgradeList[0].m_UpgradeList.clear(); },
         false, upgrades},
        {"skills with slots", [](CGameData&) {}, true, skills},
        {"skill area without slots",
         [](CGameData& r) { (*r.m_MonsterSkillSaveData)[0].m_MonsterList.clear(); }, false, skills},
        {"first skill slot without skills",
         [](CGameData& r) { (*r.m_MonsterSkillSaveData)[0].m_MonsterList[0].m_Skill.clear(); },
         false, skills},
        {"empty battle team",
         [](CGameData& r) { r.m_SelectedBattleDragonGroupAndSlotIndex->clear(); }, false,
         [](const CGameData& r)
         {
             return CPlayerData::m_SelectedBattleDragonGroupAndSlotIndex ==
                    *r.m_SelectedBattleDragonGroupAndSlotIndex;
         }},
        {"empty spawn kinds", [](CGameData& r) { r.m_SpawnIndex->clear(); }, false,
         [](const CGameData& r) { return CPlayerData::m_SpawnIndex == *r.m_SpawnIndex; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs the creation collections back, because an accepted list from the case
        // before has replaced the player's own.
        ResetGame();
        CPlayerData::FillCreationCollections();
        CGameData record = CompleteRecord();
        c.change(record);
        // A list that is too short is skipped on its own. The record as a whole still loads, so
        // the result is true and no loading error is raised, unlike a list that is absent.
        ASSERT_TRUE(record.PropagateLoadData());
        EXPECT_EQ(c.inPlayerState(record), c.copied);
        EXPECT_FALSE(GameInstance::m_HasLoadingError);
    }
}

// Empty and absent are different values in the record, yet both must lead to the same default
// name. A real name is copied unchanged.
TEST_F(SaveFilesTest, AnEmptyOrAbsentNameBecomesPlayerName)
{
    struct Case
    {
        std::string name;
        std::optional<std::string> saved;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"empty", "", "PlayerName"},
        {"absent", std::nullopt, "PlayerName"},
        {"a real name", "Smaug", "Smaug"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameData record = CompleteRecord();
        record.m_PlayerName = c.saved;
        ASSERT_TRUE(record.PropagateLoadData());
        EXPECT_EQ(CPlayerData::m_PlayerName, c.expected);
    }
}

// Seven lists are optional in the record, and a single absent one is enough to refuse all of it.
// The first row drops everything at once, as in a record that has not been saved yet.
TEST_F(SaveFilesTest, ARecordMissingAListIsNotLoadedAndCopiesNothing)
{
    struct Case
    {
        std::string name;
        std::function<void(CGameData&)> change;
    };
    const std::vector<Case> cases = {
        {"a new game's first record", [](CGameData& r) { r = CGameData{}; }},
        {"board", [](CGameData& r) { r.m_MonsterSaveData.reset(); }},
        {"discovered kinds", [](CGameData& r) { r.m_MonsterUnlockedList.reset(); }},
        {"upgrades", [](CGameData& r) { r.m_UpgradeList.reset(); }},
        {"skills", [](CGameData& r) { r.m_MonsterSkillSaveData.reset(); }},
        {"battle team", [](CGameData& r) { r.m_SelectedBattleDragonGroupAndSlotIndex.reset(); }},
        {"unlocked elements", [](CGameData& r) { r.m_UnlockedDragonElement.reset(); }},
        {"spawn kinds", [](CGameData& r) { r.m_SpawnIndex.reset(); }},
    };
    // The error line starts with the application version, so a fixed one makes the expected text
    // exact.
    Application::SetVersion("9.8.7");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the loading error flag as well, so that the error from one case cannot satisfy
        // the check in the next.
        ResetGame();
        Log::StartCapture();
        CGameData record = CompleteRecord();
        c.change(record);
        // Set after change, because the first case replaces the whole record. These plain values
        // are valid by themselves, so finding them in the player state would mean that copying
        // began before the lists were checked.
        record.m_CurrentCoinNotation = ENumberNotation::K;
        record.m_CurrentCoinValue = 99.0f;
        record.m_UnlockedSubgroupIndex = 3;

        EXPECT_FALSE(record.IsComplete());
        EXPECT_FALSE(record.PropagateLoadData());
        EXPECT_TRUE(Log::HasLine("Version : 9.8.7Error: Loading game data error"));
        EXPECT_TRUE(GameInstance::m_HasLoadingError);
        // The player's values are those of a fresh game, which shows that the refusal is all or
        // nothing.
        EXPECT_EQ(CPlayerData::m_CurrentCoinNotation, ENumberNotation::None);
        EXPECT_EQ(CPlayerData::m_CurrentCoinValue, 0.0f);
        EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, 0);
        EXPECT_TRUE(CPlayerData::m_MonsterSaveData.empty());
        EXPECT_FALSE(CPlayerData::m_PlayerName.has_value());
    }
    // ResetGame does not touch the version, so it has to be put back here.
    Application::ResetStatics();
    // Confirms that the unchanged record is complete, so each refusal above comes from the list
    // that was removed.
    EXPECT_TRUE(CompleteRecord().IsComplete());
}

}  // namespace
}  // namespace wyrm
