#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace wyrm
{
namespace
{
// From a cold program state to the end of the first frame: fresh statics, data folder, prefs,
// config, the Start scene and one frame. The game's own timed waits are not part of it.
void BM_HeadlessStartToFirstFrame(benchmark::State& state)
{
    BenchGame game;
    if (!game.Ok())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state)
    {
        game.Boot().RunFrame(1.0 / 60.0);
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
