// A villager or prisoner: walks or stands along its paths, plays the scripted salute-and-talk
// sequences before running off (the map shown to the player, the run to the main gate), reacts
// to hits, runs when alarmed, stops or escapes at trigger zones, and dies.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

class Animator;
class CharacterDamage;
class PathFollower;
class PlayMode;
class WaypointPath;

class VillagerController final : public Component {
public:
    enum class VillagerActions { Idle, Talk, Salute, Walk, Run, Hit, Die };

    Ref<Animator> Anim;
    int AnimationIndex = 0;  // the value last written to "Villager"
    Ref<NavMeshAgent> VillagerAgent;
    Ref<PathFollower> PathFollowerInstance;
    Ref<PlayMode> PlayModeInstance;
    int WaypointsContainerIndex = 1;  // the path taken when the villager starts running
    // Path 1 is the escape route from the main gate.
    std::vector<Ref<WaypointPath>> WaypointsContainer;
    float Runteps = 2.0f;                  // follower speed when running
    float WalkSteps = 1.0f;                // follower speed when walking
    float HurtDelay = 0.0f;                // hit-reaction timer
    std::vector<Ref<Collider>> colliders;  // every collider on the villager and below it
    Ref<CharacterDamage> CharacterDamageComponent;
    bool MazloomVillager = false;  // a prisoner: raises no alarm when hit

    // The two scripted sequences and their clocks, counting down from the scene's values.
    bool ShowMapToPlayer = false;
    float ShowMapToPlayerDelay = 0.0f;
    bool IsVillagersRun = false;
    float VillagersRunrDelay = 0.0f;
    Ref<GameObject>
        MazloomVillagerTargetToLook;  // faced by the health bar, and by the villager in a sequence

    Ref<GameObject> ShowMapTriggerObject;  // the map trigger, shown once the prisoners' guard is dead
    float Radius = 10.0f;                  // of the alarm sphere
    Ref<GameObject> HittedPointObject;     // where enemy archers aim at this villager (moved by them)
    Ref<Slider> Health;                    // the health bar over the villager
    VillagerActions VillagerAction = VillagerActions::Walk;
    VillagerActions VillagerActionStoreRunTime = VillagerActions::Idle;  // the action a hit interrupted

    static constexpr float HitRecoveredBelow = 0.4f;
    static constexpr float EscapeDelay = 7.0f;
    static constexpr float FailureDelay = 3.0f;
    static constexpr float ZoneLifetime = 0.8f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // Applies the current action: speed, animation and movement.
    void VillagerAllStatesFunc();
    // Makes the villagers within Radius run.
    void DetectNearArchersFunc();
    // The villager escapes along path 1.
    void VillagerRunFromeGateFunc();
    // Scene events: the escape, 7 seconds from now.
    void VillagerRunFromMainGateFun();
    void LevelFailedFunc();

private:
    void SetAnimation(int value);
    void Apply(VillagerActions action);
    void AssignCurrentPath();
    bool UpdateDeath();
    void EndHitReaction();
    void FaceTarget();
    bool PlaySequence(float clock, float talkAbove, float saluteFrom, float runFrom);
};
