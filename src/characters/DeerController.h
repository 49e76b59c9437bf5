// A deer of the hunting grounds: stands idle, wanders along its paths, flees along a drawn path
// when the player comes near, plays its death, and startles the deer around it when it falls.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

class Animator;
class CharacterDamage;
class PathFollower;
class WaypointPath;

class DeerController final : public Component {
public:
    enum class ArcherActions { Idle, Walk, Run, GetHit, HornAttack, Death };

    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<Animator> Anim;
    int AnimationIndex = 0;  // the value last written to "Response"
    Ref<NavMeshAgent> ArcherAgent;
    Ref<PathFollower> PathFollowerInstance;
    std::vector<Ref<Collider>> colliders;  // every collider on the deer and below it

    // Element 0 stays with the player; the others are the deer's own paths (three at least,
    // so that a flight can always draw one other than the current).
    std::vector<Ref<WaypointPath>> WaypointsContainer;
    int WaypointsContainerIndex = 1;  // the path followed, or to follow next

    float RunningSteps = 2.0f;             // follower speed when fleeing
    float WalkSteps = 1.0f;                // follower speed when wandering
    float ArcherSteps = 2.0f;              // the speed last chosen
    float MoveFromPlayerDistance = 25.0f;  // a player this near makes the deer flee
    float PlayerDist = 0.0f;

    bool Petrolling = true;     // a wander leg waits for the phase timer
    bool RunFromPlayer = true;  // ready to flee when the player comes near
    bool Idle = false;          // standing out the idle phase
    float HurtDelay = 0.0f;     // fleeing and wandering wait while it runs
    ArcherActions ArcherAction = ArcherActions::Idle;
    float DeerRuningDurationFromPlayer = 45.0f;  // one flight; idle and wander waits are twice it
    float delay = 0.0f;                          // the phase timer
    float Radius = 10.0f;                        // of the startle sphere

    static constexpr int DeathAnimationValue = 6;
    static constexpr float StartledFleeDistance = 1000.0f;

    void Start() override;
    void Update() override;

    // Applies the current action: speed, animation, movement and rigid body.
    void ArcherAllStatesFunc();
    // Puts the current path on the follower.
    void PathChangeFunc();
    // Makes the deer within Radius flee; called on the deer a hit has just killed.
    void DetectNearDeersFunc();
    // Animation events set the playback speed.
    void AnimationSpeedFunc(float speed);

private:
    void SetAnimation(int value, bool kinematic);
    void DrawPath();
    bool UpdateDeath();
    void EndIdlePhase();
    void EndFlight();
    void Flee();
    void Wander();
};
