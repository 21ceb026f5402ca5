#include <benchmark/benchmark.h>

#include "data/BigNumberValue.h"

namespace wyrm
{
namespace
{
using N = ENumberNotation;

// One second of income paid into the balance, with the notation gap as the argument (0 to the
// top notation), so a huge gap can be seen to cost no more than a small one.
void BM_BigNumberAdd(benchmark::State& state)
{
    const auto gap = static_cast<std::int32_t>(state.range(0));
    const BigNumberValue income{N::None, 123.4f};
    BigNumberValue balance{static_cast<N>(gap), 1.0f};
    for (auto _ : state)
    {
        BigNumberValue::Add(balance, income);
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(BM_BigNumberAdd)->Arg(0)->Arg(3)->Arg(BigNumberValue::MaxNotation);

// The price check of an upgrade button: a balance two notations above the price.
void BM_BigNumberCompare(benchmark::State& state)
{
    const BigNumberValue balance{N::B, 12.5f};
    const BigNumberValue price{N::K, 999.0f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(BigNumberValue::HasEnough(balance, price));
    }
}
BENCHMARK(BM_BigNumberCompare);

// The coins-per-second label refreshed every second.
void BM_BigNumberText(benchmark::State& state)
{
    const BigNumberValue perSecond{N::M, 12.34f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(BigNumberValue::GetCoinValueString(perSecond, true, "/s", ""));
    }
}
BENCHMARK(BM_BigNumberText);

}  // namespace
}  // namespace wyrm
