// Soldiers chasing a running player through a walled yard, as on the keep walls: the cost of one
// frame of a squad whose destination moves every frame, and how many ground probes it takes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/nav/FlatNavSurface.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/PhysicsNavSurface.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace {

// Counts what the agents ask of the ground: the probes are what planning costs.
class CountingSurface final : public NavSurface {
public:
    explicit CountingSurface(NavSurface& ground) : ground(ground) { }
    bool GroundHeight(float x, float z, float nearY, float& height) const override
    {
        return ground.GroundHeight(x, z, nearY, height);
    }
    bool IsBlocked(Vector3 feet, float radius) const override
    {
        ++probes;
        return ground.IsBlocked(feet, radius);
    }
    mutable long probes = 0;

private:
    NavSurface& ground;
};

// A wall across the yard with two doorways, and a few pillars either side of it.
constexpr float WallZ = 0.0f;
constexpr float DoorX = 10.0f;
constexpr float DoorHalfWidth = 1.5f;

FlatNavSurface& Yard()
{
    static FlatNavSurface ground = [] {
        FlatNavSurface made(0.0f);
        made.AddBox(-40.0f, WallZ - 0.5f, -DoorX - DoorHalfWidth, WallZ + 0.5f);
        made.AddBox(-DoorX + DoorHalfWidth, WallZ - 0.5f, DoorX - DoorHalfWidth, WallZ + 0.5f);
        made.AddBox(DoorX + DoorHalfWidth, WallZ - 0.5f, 40.0f, WallZ + 0.5f);
        for (int i = 0; i < 12; ++i) made.AddPillar(-30.0f + 5.0f * i, i % 2 == 0 ? -8.0f : 8.0f, 0.6f);
        return made;
    }();
    return ground;
}

// The same yard of physics colliders, as the levels build it.
void BuildPhysicsYard()
{
    GameObject* land = GameObject::Create("Terrain");
    land->transform()->SetPosition({-60, -1, -60});
    auto* terrain = land->AddComponent<TerrainCollider>();
    const int resolution = 33;
    terrain->size = {120, 2, 120};
    terrain->SetHeights(resolution, std::vector<float>(resolution * resolution, 0.5f));
    auto wall = [](float minX, float maxX) {
        GameObject* piece = GameObject::Create("Wall");
        piece->transform()->SetPosition({0.5f * (minX + maxX), 2.0f, WallZ});
        piece->AddComponent<BoxCollider>()->size = {maxX - minX, 4, 1};
    };
    wall(-40.0f, -DoorX - DoorHalfWidth);
    wall(-DoorX + DoorHalfWidth, DoorX - DoorHalfWidth);
    wall(DoorX + DoorHalfWidth, 40.0f);
    for (int i = 0; i < 12; ++i) {
        GameObject* pillar = GameObject::Create("Pillar");
        pillar->transform()->SetPosition({-30.0f + 5.0f * i, 2.0f, i % 2 == 0 ? -8.0f : 8.0f});
        pillar->AddComponent<BoxCollider>()->size = {1.2f, 4, 1.2f};
    }
}

// The player's round: a loop through both doorways at a run.
constexpr float PlayerSpeed = 5.0f;
Vector3 PlayerAt(float seconds)
{
    const Vector3 corners[] = {{-DoorX, 0, -14}, {DoorX, 0, -14}, {DoorX, 0, 14}, {-DoorX, 0, 14}};
    const float sides[] = {2 * DoorX, 28, 2 * DoorX, 28};
    float along = std::fmod(seconds * PlayerSpeed, 2 * (2 * DoorX + 28));
    for (int i = 0; i < 4; ++i) {
        if (along <= sides[i]) return Vector3::Lerp(corners[i], corners[(i + 1) % 4], along / sides[i]);
        along -= sides[i];
    }
    return corners[0];
}

// count soldiers scattered 10 to 50 m from the player's start, every one on the pursuit path.
std::vector<NavMeshAgent*> SpawnSquad(long count, WaypointPath* pursuit)
{
    std::vector<NavMeshAgent*> squad;
    for (long i = 0; i < count; ++i) {
        const float angle = 2.39996f * static_cast<float>(i);
        const float distance = 10.0f + std::fmod(i * 7.3f, 40.0f);
        GameObject* soldier = GameObject::Create("Soldier");
        soldier->transform()->SetPosition(
            {std::cos(angle) * distance, 2.0f, -14.0f + std::sin(angle) * distance});
        auto* agent = soldier->AddComponent<NavMeshAgent>();
        agent->speed = 3.5f;
        agent->radius = 0.35f;
        agent->acceleration = 10.0f;
        auto* follower = soldier->AddComponent<PathFollower>();
        follower->moveToPathFirst = true;
        follower->SetPath(pursuit);
        squad.push_back(agent);
    }
    return squad;
}

void RunChase(benchmark::State& state, NavSurface& ground)
{
    World& world = World::Get();
    const long count = state.range(0);
    CountingSurface counting(ground);
    NavSurface::SetCurrent(&counting);
    GameObject* player = GameObject::Create("Pursuit Path");
    player->transform()->SetPosition(PlayerAt(0.0f));
    auto* pursuit = player->AddComponent<WaypointPath>();
    pursuit->points = {{0, 0, 0}};
    const std::vector<NavMeshAgent*> squad = SpawnSquad(count, pursuit);
    constexpr float Frame = 1.0f / 60.0f;
    float clock = 0.0f;
    auto frame = [&] {
        clock += Frame;
        player->transform()->SetPosition(PlayerAt(clock));
        world.Tick(Frame);
    };
    // The first plans from afar are the same for any policy; the chase is what is measured.
    for (int i = 0; i < 60; ++i) frame();
    counting.probes = 0;
    int plansBefore = 0;
    for (const NavMeshAgent* soldier : squad) plansBefore += soldier->plansMade();
    // How far behind the player the squad runs, and how often a soldier stands more than 5 cm
    // inside a wall or a pillar: a lazier or a careless way shows in these.
    double gap = 0.0;
    long inObstacle = 0;
    for (auto _ : state) {
        frame();
        const Vector3 at = player->transform()->position();
        for (const NavMeshAgent* soldier : squad) {
            const Vector3 feet = soldier->transform()->position();
            gap += std::hypot(feet.x - at.x, feet.z - at.z);
            if (ground.IsBlocked(feet, soldier->radius - 0.05f)) ++inObstacle;
        }
    }
    int plans = -plansBefore;
    for (const NavMeshAgent* soldier : squad) plans += soldier->plansMade();
    const double agentFrames = static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["s_per_agent_frame"]
        = benchmark::Counter(agentFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["probes_per_agent_frame"] = static_cast<double>(counting.probes) / agentFrames;
    state.counters["plans_per_agent_s"] = plans / (agentFrames * Frame);
    state.counters["mean_gap_m"] = gap / agentFrames;
    state.counters["agent_frames_in_obstacles"] = static_cast<double>(inObstacle);
    world.Reset();
    NavSurface::SetCurrent(nullptr);
}

void SquadChasingPlayer(benchmark::State& state)
{
    World::Get().Reset();
    RunChase(state, Yard());
}
// Thirty seconds of the chase, the same span for every run, so the counts compare.
BENCHMARK(SquadChasingPlayer)->Arg(8)->Arg(32)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// Ground height and obstacles from ray casts and overlap tests, as in the missions.
void SquadChasingPlayerOnPhysicsGround(benchmark::State& state)
{
    World::Get().Reset();
    BuildPhysicsYard();
    static PhysicsNavSurface physicsGround;
    RunChase(state, physicsGround);
}
BENCHMARK(SquadChasingPlayerOnPhysicsGround)
    ->Arg(8)
    ->Arg(32)
    ->Iterations(1800)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
