// Engine core costs: a frame over many objects, and delayed calls in bulk.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace {

class Idle : public Component {
public:
    void Update() override { }
    void Tick() { ++ticks; }
    int ticks = 0;
};

// One frame with N active objects, each with one component whose Update does nothing.
void FrameOverIdleObjects(benchmark::State& state)
{
    World& world = World::Get();
    world.Reset();
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) GameObject::Create("Idle")->AddComponent<Idle>();
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.counters["s_per_object"]
        = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.Reset();
}
BENCHMARK(FrameOverIdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Schedules 100,000 delayed calls spread over a second and runs frames until all have fired.
void DelayedCallsInBulk(benchmark::State& state)
{
    World& world = World::Get();
    world.Reset();
    auto* owner = GameObject::Create("Owner")->AddComponent<Idle>();
    const int count = 100000;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) owner->Invoke(&Idle::Tick, static_cast<float>(i % 60) / 60.0f);
        while (world.PendingCallCount() > 0) world.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(owner->ticks);
    state.SetItemsProcessed(state.iterations() * count);
    world.Reset();
}
BENCHMARK(DelayedCallsInBulk)->Unit(benchmark::kMillisecond);

}  // namespace
