// The deer's phases (idle, waiting, wandering, fleeing, dead) picked each frame from the distance
// to the player and the phase timer.
#include "characters/DeerController.h"

#include "characters/FallOutOfWorld.h"
#include "combat/CharacterDamage.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using Action = DeerController::ArcherActions;

namespace {
const TypeRegistration<DeerController> registration("DeerController", [](TypeBuilder<DeerController>& t) {
    using C = DeerController;
    t.Field("AnimationIndex", &C::AnimationIndex);
    t.Field("WaypointsContainer", &C::WaypointsContainer);
    t.Field("WaypointsContainerIndex", &C::WaypointsContainerIndex);
    t.Field("RunningSteps", &C::RunningSteps);
    t.Field("WalkSteps", &C::WalkSteps);
    t.Field("ArcherSteps", &C::ArcherSteps);
    t.Field("MoveFromPlayerDistance", &C::MoveFromPlayerDistance);
    t.Field("PlayerDist", &C::PlayerDist);
    t.Field("Petrolling", &C::Petrolling);
    t.Field("RunFromPlayer", &C::RunFromPlayer);
    t.Field("Idle", &C::Idle);
    t.Field("HurtDelay", &C::HurtDelay);
    t.Field("ArcherAction", &C::ArcherAction, {"Idle", "Walk", "Run", "GetHit", "HornAttack", "Death"});
    t.Field("DeerRuningDurationFromPlayer", &C::DeerRuningDurationFromPlayer);
    t.Field("delay", &C::delay);
    t.Field("Radius", &C::Radius);
    t.Method("ArcherAllStatesFunc", &C::ArcherAllStatesFunc);
    t.Method("PathChangeFunc", &C::PathChangeFunc);
    t.Method("DetectNearDeersFunc", &C::DetectNearDeersFunc);
    t.Method("AnimationSpeedFunc", &C::AnimationSpeedFunc);
});
}  // namespace

void DeerController::Start()
{
    Anim = GetComponent<Animator>();
    ArcherAgent = GetComponent<NavMeshAgent>();
    PathFollowerInstance = GetComponent<PathFollower>();
    CharacterDamageComponent = GetComponent<CharacterDamage>();
    colliders.clear();
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);
    ArcherAllStatesFunc();
}

void DeerController::SetAnimation(int value, bool kinematic)
{
    AnimationIndex = value;
    if (Anim) Anim->SetInteger("Response", value);
    // Only a standing deer is kinematic, so a hit or a fall can still push the moving one.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = kinematic;
}

void DeerController::ArcherAllStatesFunc()
{
    PathFollower* follower = PathFollowerInstance.get();
    switch (ArcherAction) {
    case Action::Idle:
        Idle = true;
        Petrolling = false;
        RunFromPlayer = false;
        SetAnimation(1, true);
        if (follower) follower->Stop();
        delay = 2.0f * DeerRuningDurationFromPlayer;
        break;
    case Action::Walk:
    case Action::Run: {
        const bool walk = ArcherAction == Action::Walk;
        Idle = false;
        ArcherSteps = walk ? WalkSteps : RunningSteps;
        if (follower) follower->ChangeSpeed(ArcherSteps);
        SetAnimation(walk ? 2 : 3, false);
        if (follower) follower->Resume();
        break;
    }
    case Action::GetHit:
    case Action::HornAttack:
    case Action::Death:
        // The horn attack shares the run's animation value.
        SetAnimation(ArcherAction == Action::GetHit  ? 5
                : ArcherAction == Action::HornAttack ? 3
                                                     : DeathAnimationValue,
            false);
        if (follower) follower->Stop();
        break;
    }
}

void DeerController::PathChangeFunc()
{
    if (PathFollowerInstance)
        PathFollowerInstance->AssignPathAt(WaypointsContainer, WaypointsContainerIndex, ArcherAgent.get());
}

// Any path but the player's (0), the last one and the current one.
void DeerController::DrawPath()
{
    const int end = static_cast<int>(WaypointsContainer.size()) - 1;
    const bool another = end - 1 > 1 || (end - 1 == 1 && WaypointsContainerIndex != 1);
    // Too few paths to draw a different one: the deer keeps its route.
    if (!another) return;
    int drawn = WaypointsContainerIndex;
    while (drawn == WaypointsContainerIndex) drawn = Random::Range(1, end);
    WaypointsContainerIndex = drawn;
}

void DeerController::DetectNearDeersFunc()
{
    for (Collider* near : Physics::OverlapSphere(transform()->position(), Radius)) {
        if (!near->CompareTag("Flesh")) continue;
        auto* deer = near->gameObject()->GetComponent<DeerController>();
        if (!deer) continue;
        Debug::Log(near->gameObject()->name);
        deer->MoveFromPlayerDistance = StartledFleeDistance;
        deer->RunFromPlayer = true;
    }
}

void DeerController::AnimationSpeedFunc(float speed)
{
    if (Anim) Anim->speed = speed;
}

bool DeerController::UpdateDeath()
{
    // A fall out of the world is a death like any other.
    FallOutOfWorld::Claim(CharacterDamageComponent.get(), *transform());
    if (!CharacterDamageComponent || CharacterDamageComponent->hitPoints > 0.0f) return false;
    if (ArcherAction != Action::Death) {
        ArcherAction = Action::Death;
        ArcherSteps = 0.0f;
        ArcherAllStatesFunc();
    }
    return true;
}

void DeerController::Update()
{
    if (UpdateDeath()) return;
    // Without the path that stays with the player there is nothing to flee from.
    WaypointPath* player = WaypointsContainer.empty() ? nullptr : WaypointsContainer[0].get();
    if (!player) return;
    PlayerDist = Vector3::Distance(transform()->position(), player->transform()->position());
    HurtDelay -= Time::deltaTime;
    delay -= Time::deltaTime;
    // Each step sees what the ones before it wrote this frame.
    EndIdlePhase();
    EndFlight();
    Flee();
    Wander();
}

void DeerController::EndIdlePhase()
{
    if (PlayerDist < MoveFromPlayerDistance || Petrolling || RunFromPlayer || !Idle || delay > 0.0f) return;
    // The deer stays in place a second phase, on its path but at speed 0.
    ArcherAction = Action::Idle;
    ArcherSteps = 0.0f;
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(0.0f);
    PathChangeFunc();
    Idle = false;
    Petrolling = true;
    RunFromPlayer = true;
}

void DeerController::EndFlight()
{
    if (PlayerDist < MoveFromPlayerDistance || Petrolling || RunFromPlayer || Idle || delay > 0.0f) return;
    // The deer runs on along its route; the next wander leg takes the new path.
    Petrolling = true;
    DrawPath();
    delay = 2.0f * DeerRuningDurationFromPlayer;
}

void DeerController::Flee()
{
    if (PlayerDist > MoveFromPlayerDistance || HurtDelay > 0.0f || !RunFromPlayer) return;
    RunFromPlayer = false;
    Idle = false;
    delay = DeerRuningDurationFromPlayer;
    DrawPath();
    ArcherAction = Action::Run;
    ArcherSteps = RunningSteps;
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(ArcherSteps);
    PathChangeFunc();
}

void DeerController::Wander()
{
    if (PlayerDist <= MoveFromPlayerDistance || !Petrolling || HurtDelay > 0.0f || delay > 0.0f) return;
    Idle = false;
    Petrolling = false;
    RunFromPlayer = true;
    ArcherAction = Action::Walk;
    ArcherSteps = RunningSteps;
    // Applying the walk brings the speed down to walking.
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(ArcherSteps);
    PathChangeFunc();
}
