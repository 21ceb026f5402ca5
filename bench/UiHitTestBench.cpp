#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/input/EventSystem.h"

namespace wyrm
{
namespace
{
// Finding the element under a pointer on the real idle screen (managers, landscape, top bar,
// bottom menu): what every press, move and release of a finger costs the event system.
void BM_UiHitTest(benchmark::State& state)
{
    BenchGame game;
    if (!game.Ok())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    Engine& engine = game.Boot();
    engine.RunFrame(1.0 / 60.0);
    // A menu button near the bottom: the search passes over most of the screen first.
    const Vector2 point{540.0f, 1800.0f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(EventSystem::HitObject(engine.GetScene(), point));
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
