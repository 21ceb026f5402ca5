#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameInstance.h"
#include "data/CGameData.h"
#include "data/CPlayerData.h"
#include "data/CSaveLoad.h"
#include "data/SaveRecordCodec.h"
#include "platform/FileStore.h"
#include "support/SaveRecordFixtures.h"

namespace wyrm
{
namespace
{

namespace fs = std::filesystem;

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

// The ground of every save benchmark: a late-game record written as the main save in a private
// folder. A failed write skips the benchmark. On leaving, the save and player classes are put
// back as at program start, then the folder is removed.
class SavedLateGame
{
public:
    explicit SavedLateGame(benchmark::State& state)
    {
        CGameData::instance() = LateGameRecord();
        m_Saved = m_Folder.Ok() && CSaveLoad::Save();
        if (!m_Saved)
        {
            state.SkipWithError("cannot write the save file");
        }
    }
    ~SavedLateGame()
    {
        CGameData::ResetStatics();
        CSaveLoad::ResetStatics();
        CPlayerData::ResetStatics();
        GameInstance::ResetStatics();
    }
    bool Ok() const { return m_Saved; }

private:
    BenchFolder m_Folder;
    bool m_Saved = false;
};

// A main save: the record serialised and written atomically (temp file, flush, rename).
void BM_SaveWrite(benchmark::State& state)
{
    const SavedLateGame saved(state);
    if (!saved.Ok())
    {
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Save());
    }
    state.counters["file_bytes"] =
        static_cast<double>(SaveRecordCodec::Serialise(CGameData::instance()).size());
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// Start-up's read of the main file: read, parse and check every field.
void BM_SaveLoadAndParse(benchmark::State& state)
{
    const SavedLateGame saved(state);
    if (!saved.Ok())
    {
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Load());
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(CSaveLoad::MainFilePath()));
}
BENCHMARK(BM_SaveLoadAndParse)->Unit(benchmark::kMicrosecond);

// The whole start-up path of a save: read, parse, check, then copy into the player state.
void BM_SaveLoadAndApply(benchmark::State& state)
{
    const SavedLateGame saved(state);
    if (!saved.Ok())
    {
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveLoad::Load() && CSaveLoad::m_SavedGame.PropagateLoadData());
    }
}
BENCHMARK(BM_SaveLoadAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
