#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{

// Adds up the gems it hears, so the delivery has an effect the compiler must keep.
class GemCounter : public Component
{
public:
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt) { m_Total += evt.m_GemValue; }
    std::int64_t m_Total = 0;
};

// A burst of gem events queued and delivered by one queue pass of the bus, as after a crate or
// reward screen; the argument is the burst size. Reports the time per event.
void RunQueuePass(benchmark::State& state, int listeners)
{
    CEventManager::ResetStatics();
    Time::ResetStatics();
    Application::ResetStatics();
    Log::SetEchoToStderr(false);
    Engine engine;
    engine.RegisterScene("Start", [](Scene&) {});
    engine.Boot("Start");
    GemCounter* first = nullptr;
    for (int i = 0; i < listeners; ++i)
    {
        auto& counter = engine.GetScene()
                            .CreateObject("Counter" + std::to_string(i))
                            .AddComponent<GemCounter>();
        CEventManager::AddListener(&counter, &GemCounter::CPlayer_OnAddGem);
        first = first == nullptr ? &counter : first;
    }
    CEventManager& bus = *CEventManager::Instance();

    const auto burst = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        for (int i = 0; i < burst; ++i)
        {
            CEventManager::Queue<CEventPlayer_AddGem>(1);
        }
        bus.Update();
    }
    benchmark::DoNotOptimize(first->m_Total);
    const auto events = static_cast<std::int64_t>(state.iterations()) * burst;
    state.SetItemsProcessed(events);
    state.counters["per_event"] = benchmark::Counter(
        static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EventQueueAndDeliver(benchmark::State& state)
{
    RunQueuePass(state, 1);
}
BENCHMARK(BM_EventQueueAndDeliver)->Arg(1)->Arg(64)->Arg(1024);

// The same burst heard by ten listeners, as a widely heard event such as the end of loading.
void BM_EventDeliverToManyListeners(benchmark::State& state)
{
    RunQueuePass(state, 10);
}
BENCHMARK(BM_EventDeliverToManyListeners)->Arg(1)->Arg(64);

}  // namespace
}  // namespace wyrm
