#include <benchmark/benchmark.h>

#include <limits>

#include "BenchGame.h"
#include "board/MonsterManager.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "economy/UpgradeScreen.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// A booted game past start-up with its board built, the tutorial finished and four areas in
// play; false when the game could not start.
bool BootToBoard(BenchGame& game)
{
    if (!game.Ok())
    {
        return false;
    }
    Engine& engine = game.Boot();
    for (int frame = 0;
         frame < 60 && !(MonsterManager::m_Instance && MonsterManager::m_Instance->m_HasInit);
         ++frame)
    {
        engine.RunFrame(kFrame);
    }
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::m_UnlockedSubgroupIndex = 3;
    return MonsterManager::m_Instance != nullptr && MonsterManager::m_Instance->m_HasInit;
}

// Every slot of every area holds a dragon, kinds and levels spread over the board.
void FillBoard()
{
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
        {
            MonsterManager::AddMonster(area, (area + slot) % BoardLimits::kKindCount,
                                       1 + (slot * 7 + area) % BoardLimits::kMaxLevel, false);
        }
    }
}

// One whole headless frame of the idle scene with 100 dragons on the board and one of them
// following the finger.
void BM_IdleFrameFullBoardDragging(benchmark::State& state)
{
    BenchGame game;
    if (!BootToBoard(game))
    {
        state.SkipWithError("the game did not start");
        return;
    }
    FillBoard();
    MonsterManager::OnPointerDrag(0);
    Engine& engine = *Engine::Current();
    for (auto _ : state)
    {
        engine.RunFrame(kFrame);
    }
    game.Quit();
}
BENCHMARK(BM_IdleFrameFullBoardDragging)->Unit(benchmark::kMicrosecond);

void BM_CoinPerSecondSum100Dragons(benchmark::State& state)
{
    BenchGame game;
    if (!BootToBoard(game))
    {
        state.SkipWithError("the game did not start");
        return;
    }
    FillBoard();
    for (auto _ : state)
    {
        MonsterManager::UpdateCoinPerSecond();
    }
    game.Quit();
}
BENCHMARK(BM_CoinPerSecondSum100Dragons)->Unit(benchmark::kMicrosecond);

// The longest away time on an empty board: every area in play gets its twenty offline spawns
// and the income is worked out.
void BM_OfflineEvaluationMaxAway(benchmark::State& state)
{
    BenchGame game;
    if (!BootToBoard(game))
    {
        state.SkipWithError("the game did not start");
        return;
    }
    MonsterManager& board = *MonsterManager::m_Instance;
    for (auto _ : state)
    {
        state.PauseTiming();
        MonsterManager::RemoveAllMonsters();
        board.m_HasEvaluatedTimePassed = false;
        state.ResumeTiming();
        board.EvaluateTimePassed(std::numeric_limits<int>::max());
    }
    game.Quit();
}
BENCHMARK(BM_OfflineEvaluationMaxAway)->Unit(benchmark::kMicrosecond);

// The idle scene with every area in play and full: each area's spawn timer is due and retried
// every frame, the income is paid once a second.
void BM_IdleFrameAllAreasOpenAndFull(benchmark::State& state)
{
    BenchGame game;
    if (!BootToBoard(game))
    {
        state.SkipWithError("the game did not start");
        return;
    }
    CPlayerData::m_UnlockedSubgroupIndex = BoardLimits::kAreaCount - 1;
    FillBoard();
    Engine& engine = *Engine::Current();
    for (auto _ : state)
    {
        engine.RunFrame(kFrame);
    }
    game.Quit();
}
BENCHMARK(BM_IdleFrameAllAreasOpenAndFull)->Unit(benchmark::kMicrosecond);

// Opening the upgrade screen works out the price and texts of every row.
void BM_OpenUpgradeScreen(benchmark::State& state)
{
    BenchGame game;
    if (!BootToBoard(game) || UpgradeScreen::Instance() == nullptr)
    {
        state.SkipWithError("the game did not start");
        return;
    }
    UpgradeScreen& screen = *UpgradeScreen::Instance();
    for (auto _ : state)
    {
        screen.OpenScreen();
        state.PauseTiming();
        screen.SilentCloseScreen();
        state.ResumeTiming();
    }
    game.Quit();
}
BENCHMARK(BM_OpenUpgradeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
