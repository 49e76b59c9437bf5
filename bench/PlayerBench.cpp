// The player rig's cost at 60 frames a second: a whole frame of the player sprinting over rolling
// ground among crates and tapping "Use" (movement, the ground test every physics step, the use
// ray), the same frame without the player, and each of the three parts on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/CharacterMotor.h"
#include "platform/kit/Footsteps.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Rolling ground 400 m across with a crate every 20 m, like a stretch of the king's land.
void BuildLand()
{
    GameObject* hills = GameObject::Create("Hills");
    hills->transform()->SetPosition({-200, 0, -200});
    auto* terrain = hills->AddComponent<TerrainCollider>();
    terrain->size = {400, 8, 400};
    const int samples = 129;
    std::vector<float> heights;
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights.push_back(0.5f + 0.2f * std::sin(x * 0.3f) * std::cos(z * 0.25f));
    terrain->SetHeights(samples, heights);
    for (int i = 0; i < 200; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->tag = "Usable";
        crate->transform()->SetPosition(
            {std::fmod(i * 20.0f, 400.0f) - 200.0f + 7.0f, 5.0f, (i / 20) * 20.0f - 200.0f + 3.0f});
        crate->AddComponent<BoxCollider>();
    }
}

GameObject* BuildPlayer()
{
    GameObject* player = GameObject::Create("FPS Player");
    player->tag = "Player";
    player->transform()->SetPosition({0, 8, -150});
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    player->AddComponent<InputControl>();
    player->AddComponent<FPSRigidBodyWalker>();
    player->AddComponent<FPSPlayer>();
    GameObject* camera = GameObject::Create("FPS Camera", player);
    camera->transform()->SetLocalPosition({0, 0.7f, 0});
    camera->AddComponent<CameraControl>();
    camera->AddComponent<SmoothMouseLook>()->body = player;
    camera->AddComponent<Footsteps>();
    return player;
}

// The world at rest with the player on his feet, for each benchmark.
GameObject* Setup()
{
    World::Get().Reset();
    Input::InstallFrameHook();
    TouchControls::Reset();
    Physics::Install();
    BuildLand();
    GameObject* player = BuildPlayer();
    for (int i = 0; i < 120; ++i) World::Get().Tick(Frame);
    return player;
}

void BM_PlayerFrame(benchmark::State& state)
{
    GameObject* player = Setup();
    TouchControls::SetButton("Forward", true);
    TouchControls::SetButton("Sprint", true);
    // Turning all the while, he runs rings a few metres across and stays on the land.
    TouchControls::SetAxis("Mouse X", 0.6f);
    long frame = 0;
    for (auto _ : state) {
        // A tap of Use every other frame: pressed one frame, let go the next, a ray each time.
        if (frame++ % 2 == 0) TouchControls::PressButton("Use");
        World::Get().Tick(Frame);
    }
    benchmark::DoNotOptimize(player->transform()->position());
    World::Get().Reset();
}
BENCHMARK(BM_PlayerFrame);

// The same land with no player: what the frame costs without the rig, to tell the rig's share.
void BM_LandOnlyFrame(benchmark::State& state)
{
    GameObject* player = Setup();
    Object::DestroyImmediate(player);
    for (auto _ : state) World::Get().Tick(Frame);
    World::Get().Reset();
}
BENCHMARK(BM_LandOnlyFrame);

void BM_MoveAlongTheGround(benchmark::State& state)
{
    GameObject* player = Setup();
    CharacterMotor motor(*player->transform(), *player->GetComponent<CapsuleCollider>());
    motor.layerMask = ~((1 << 2) | (1 << FPSRigidBodyWalker::PlayerLayer));
    Vector3 step(0.0f, 0.0f, 6.5f * Frame);
    for (auto _ : state) {
        // As in a frame, the physics world knows where the capsule is when the sweeps start.
        Physics::SyncTransforms();
        motor.Move(step, true);
        motor.Unsink();
        benchmark::DoNotOptimize(motor.ProbeGround(0.4f));
        if (player->transform()->position().z > 150.0f) step = -step;
        if (player->transform()->position().z < -150.0f) step = -step;
    }
    World::Get().Reset();
}
BENCHMARK(BM_MoveAlongTheGround);

void BM_GroundTest(benchmark::State& state)
{
    GameObject* player = Setup();
    CharacterMotor motor(*player->transform(), *player->GetComponent<CapsuleCollider>());
    motor.layerMask = ~((1 << 2) | (1 << FPSRigidBodyWalker::PlayerLayer));
    for (auto _ : state) benchmark::DoNotOptimize(motor.ProbeGround(0.06f));
    World::Get().Reset();
}
BENCHMARK(BM_GroundTest);

void BM_UseRay(benchmark::State& state)
{
    GameObject* player = Setup();
    Transform* eyes = player->transform()->Find("FPS Camera");
    const int mask = ~((1 << 2) | (1 << FPSRigidBodyWalker::PlayerLayer));
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(
            eyes->position(), eyes->forward(), hit, 2.1f, mask, QueryTriggerInteraction::Ignore));
    }
    World::Get().Reset();
}
BENCHMARK(BM_UseRay);

}  // namespace
