#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "data/CGameData.h"
#include "data/CSaveLoad.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"

namespace wyrm
{
namespace
{

namespace fs = std::filesystem;

// Two records of different shape and size, so a file mixing them could never pass as either.
CGameData RecordA()
{
    CGameData r;
    r.m_PlayerName = "Alpha";
    r.m_Gem = 111;
    r.m_SpawnIndex = std::vector<int>(10, 1);
    r.m_CrateIndexList = std::vector<int>(40, 4);
    return r;
}

CGameData RecordB()
{
    CGameData r;
    r.m_PlayerName = std::string(200, 'b');
    r.m_Gem = 22222;
    r.m_MonsterSaveData = std::vector<MonsterSaveData>(5);
    for (MonsterSaveData& area : *r.m_MonsterSaveData)
    {
        area.m_MonsterIndexList.assign(20, 3);
        area.m_MonsterLevelList.assign(20, 30);
    }
    return r;
}

// Saves A and B in turn for ever; only a kill stops it.
[[noreturn]] void SaveForEver()
{
    const CGameData records[2] = {RecordA(), RecordB()};
    for (unsigned i = 0;; ++i)
    {
        CGameData::instance() = records[i % 2];
        CSaveLoad::Save();
    }
}

// A process killed at any instant of a save leaves the previous or the new record on disk,
// never a torn file.
TEST(SaveCrashTest, KillDuringSaveLeavesAWholeRecord)
{
    std::string pattern = (fs::temp_directory_path() / "wyrm-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    ASSERT_TRUE(FileStore::UseDataFolder(folder));
    Log::SetEchoToStderr(false);
    CGameData::instance() = RecordA();
    ASSERT_TRUE(CSaveLoad::Save());

    RandomStream random(20260101);
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            SaveForEver();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(500, 6000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        CSaveLoad::ResetStatics();
        ASSERT_TRUE(CSaveLoad::Load());
        const CGameData& read = CSaveLoad::m_SavedGame;
        EXPECT_TRUE(read == RecordA() || read == RecordB());
    }
    Log::SetEchoToStderr(true);
    CGameData::ResetStatics();
    CSaveLoad::ResetStatics();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace wyrm
