// Characters walking their paths: the cost of one frame per agent, from a village's worth
// of characters up to a thousand, on open ground with trees and walls to walk around.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/nav/FlatNavSurface.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace {

// Rolling ground with a scatter of trees and a few walls, like the king's land.
FlatNavSurface& Countryside()
{
    static FlatNavSurface ground = [] {
        FlatNavSurface made(
            [](float x, float z) { return 2.0f * std::sin(x * 0.05f) + 1.5f * std::cos(z * 0.04f); });
        for (int i = 0; i < 60; ++i)
            made.AddPillar(
                std::fmod(i * 37.0f, 300.0f) - 150.0f, std::fmod(i * 53.0f, 300.0f) - 150.0f, 0.8f);
        for (int i = 0; i < 8; ++i) made.AddBox(-120.0f + i * 30.0f, -5.0f, -110.0f + i * 30.0f, -4.0f);
        return made;
    }();
    return ground;
}

// count characters, each on its own looping four-point patrol 8 to 20 m across. They start
// above the highest ground and settle onto it, as scene data drops them.
void SpawnPatrols(long count)
{
    for (long i = 0; i < count; ++i) {
        float x = std::fmod(i * 13.7f, 280.0f) - 140.0f;
        float z = std::fmod(i * 29.3f, 280.0f) - 140.0f;
        float size = 8.0f + static_cast<float>(i % 7) * 2.0f;
        GameObject* pathObject = GameObject::Create("Patrol");
        pathObject->transform()->SetPosition({x, 12, z});
        auto* path = pathObject->AddComponent<WaypointPath>();
        path->points = {{0, 0, 0}, {size, 0, 0}, {size, 0, size}, {0, 0, size}};

        GameObject* character = GameObject::Create("Soldier");
        character->transform()->SetPosition({x, 12, z});
        auto* agent = character->AddComponent<NavMeshAgent>();
        agent->speed = 2.0f;
        agent->radius = 0.4f;
        auto* follower = character->AddComponent<PathFollower>();
        follower->moveToPathFirst = true;
        follower->startWaypointIndex = static_cast<int>(i % 4);
        follower->SetPath(path);
    }
}

// The same land made of physics colliders: a terrain and walls, as the levels build it.
void BuildPhysicsCountryside()
{
    GameObject* land = GameObject::Create("Terrain");
    land->transform()->SetPosition({-160, -5, -160});
    auto* terrain = land->AddComponent<TerrainCollider>();
    const int resolution = 129;
    std::vector<float> heights;
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            heights.push_back(0.5f + 0.2f * std::sin(x * 0.12f) * std::cos(z * 0.1f));
    terrain->size = {320, 20, 320};
    terrain->SetHeights(resolution, heights);
    for (int i = 0; i < 8; ++i) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({-115.0f + i * 30.0f, 5.0f, -4.5f});
        wall->AddComponent<BoxCollider>()->size = {10, 20, 1};
    }
}

void RunPatrols(benchmark::State& state, NavSurface* surface)
{
    World& world = World::Get();
    const long count = state.range(0);
    NavSurface::SetCurrent(surface);
    SpawnPatrols(count);
    // Past the first waypoints, so the frames measured are a patrol's usual mix.
    for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.counters["s_per_agent_frame"]
        = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.Reset();
    NavSurface::SetCurrent(nullptr);
}

void AgentsFollowingPaths(benchmark::State& state)
{
    World::Get().Reset();
    RunPatrols(state, &Countryside());
}
BENCHMARK(AgentsFollowingPaths)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ground height and obstacles from ray casts and overlap tests, one cast per agent a frame.
void AgentsFollowingPathsOnPhysicsGround(benchmark::State& state)
{
    World::Get().Reset();
    BuildPhysicsCountryside();
    RunPatrols(state, nullptr);
}
BENCHMARK(AgentsFollowingPathsOnPhysicsGround)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
