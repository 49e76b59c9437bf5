// Physics query costs on a level-sized scene: ray casts over an open map with a terrain, and
// overlap tests in a crowd of characters, plus one fixed step of that crowd walking about.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"

namespace {

constexpr float kMapSize = 500.0f;

void AddTerrain()
{
    const int resolution = 129;
    std::vector<float> heights;
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            heights.push_back(0.5f + 0.25f * std::sin(x * 0.15f) * std::cos(z * 0.11f));
    GameObject* ground = GameObject::Create("Terrain");
    ground->transform()->SetPosition({-kMapSize / 2, 0, -kMapSize / 2});
    auto* terrain = ground->AddComponent<TerrainCollider>();
    terrain->size = {kMapSize, 20.0f, kMapSize};
    terrain->SetHeights(resolution, heights);
}

Vector3 OnMap(float y)
{
    return {Random::Range(-kMapSize / 2, kMapSize / 2), y, Random::Range(-kMapSize / 2, kMapSize / 2)};
}

// 2,000 props, boxes and capsules alike, scattered over the map, on a terrain.
void BuildLevel()
{
    World::Get().Reset();
    Random::InitState(42);
    AddTerrain();
    for (int i = 0; i < 2000; ++i) {
        GameObject* prop = GameObject::Create("Prop");
        prop->transform()->SetPosition(OnMap(Random::Range(10.0f, 16.0f)));
        prop->transform()->SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        if (i % 2 == 0) {
            prop->AddComponent<BoxCollider>()->size
                = {Random::Range(1.0f, 6.0f), 3.0f, Random::Range(1.0f, 6.0f)};
        } else {
            auto* capsule = prop->AddComponent<CapsuleCollider>();
            capsule->radius = 0.5f;
            capsule->height = 2.0f;
        }
    }
    // A few steps, as a running level has had: Bullet tidies its trees as it steps.
    for (int i = 0; i < 30; ++i) World::Get().Tick(0.02f);
}

// 10,000 rays a batch: shots across the map 100 m long, and ground probes straight down.
void RaycastsOverLevel(benchmark::State& state)
{
    BuildLevel();
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 10000; ++i) {
        Vector3 origin = OnMap(Random::Range(11.0f, 15.0f));
        Vector3 direction = i % 4 == 0
            ? Vector3::down()
            : Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-0.2f, 0.05f), Random::Range(-1.0f, 1.0f));
        rays.emplace_back(origin, direction);
    }
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const auto& [origin, direction] : rays) hits += Physics::Raycast(origin, direction, hit, 100.0f);
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rays.size()));
    state.counters["hit_share"]
        = static_cast<double>(hits) / static_cast<double>(state.iterations() * rays.size());
    World::Get().Reset();
}
BENCHMARK(RaycastsOverLevel)->Unit(benchmark::kMillisecond);

// 1,000 capsule characters on kinematic bodies in a 150 m square, as in a big fight.
std::vector<GameObject*> BuildCrowd()
{
    World::Get().Reset();
    Random::InitState(7);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 1000; ++i) {
        GameObject* character = GameObject::Create("Character");
        character->layer = 13;
        character->transform()->SetPosition(
            {Random::Range(-75.0f, 75.0f), 1.0f, Random::Range(-75.0f, 75.0f)});
        auto* capsule = character->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        character->AddComponent<Rigidbody>()->isKinematic = true;
        crowd.push_back(character);
    }
    Physics::SyncTransforms();
    return crowd;
}

// Each character looks for others within 5 m of it: 1,000 overlap tests a batch.
void OverlapSphereInCrowd(benchmark::State& state)
{
    std::vector<GameObject*> crowd = BuildCrowd();
    size_t found = 0;
    for (auto _ : state)
        for (GameObject* character : crowd)
            found += Physics::OverlapSphere(character->transform()->position(), 5.0f, 1 << 13).size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(crowd.size()));
    state.counters["found_each"]
        = static_cast<double>(found) / static_cast<double>(state.iterations() * crowd.size());
    World::Get().Reset();
}
BENCHMARK(OverlapSphereInCrowd)->Unit(benchmark::kMillisecond);

// One frame holding one fixed step while every character of the crowd has moved.
void StepWithWalkingCrowd(benchmark::State& state)
{
    std::vector<GameObject*> crowd = BuildCrowd();
    float offset = 0.01f;
    for (auto _ : state) {
        for (GameObject* character : crowd) character->transform()->Translate({offset, 0, 0});
        offset = -offset;
        World::Get().Tick(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(crowd.size()));
    World::Get().Reset();
}
BENCHMARK(StepWithWalkingCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
