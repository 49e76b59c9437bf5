// One of the king's soldiers, an archer man or a sword man: picks its action from how far the
// player is (three bands), walks its paths, shoots (archers), reacts to hits, alerts the soldiers
// and villagers around it, returns to its post when the player gets away, and plays its death.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

class Animator;
class CharacterDamage;
class FPSPlayer;
class PathFollower;
class WaypointPath;

class OpponentController final : public Component {
public:
    enum class OpponentType { ArcherMan, SwordMan };
    enum class ArcherActions {
        LookHereThere,
        Walk,
        Run,
        SwordFighting,
        SwordSwingRight,
        Hit,
        Talking,
        StandingFree,
        LookingAround,
        CombateMode,
        IdleArrowFiring,
        WalkArrowFiring,
        Death,
    };

    OpponentType OpponentCategory = OpponentType::SwordMan;
    int layerMask = 0;  // what the archer's shot ray can strike
    Ref<FPSPlayer> FPSPlayerInstance;
    Ref<GameObject> Sword, SwordExtra, Bow, BowExtra, Qiuver, QiuverExtra;  // carried weapon models
    Ref<GameObject> Arrow;                                                  // the arrow held on the bow

    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<Animator> Anim;
    int AnimationIndex = 0;  // the value last written to the animator
    Ref<NavMeshAgent> ArcherAgent;
    Ref<PathFollower> PathFollowerInstance;
    std::vector<Ref<Collider>> colliders;  // every collider on the soldier and below it

    // Element 0 is the pursuit path that stays with the player; the others are the soldier's own.
    std::vector<Ref<WaypointPath>> WaypointsContainer;
    int WaypointsContainerIndex = 1;  // the path to assign next; in the scene, the home path
    int WaypointsContainerIndexStore = 1;

    bool ChasePlayerForever = false;
    float ChasePlayerForeverDistance = 10000.0f;
    float RunningSteps = 2.0f;
    float WalkSteps = 1.0f;
    float ArcherSteps = 2.0f;
    float FightDistance = 2.0f;  // the close band's current limit
    float ArcherManNearAttackDist = 6.0f;
    float SwordManNearAttackDist = 3.0f;
    // How high above a sword man's own ground the player may stand (on a crate, a bale, a low rock)
    // and still be struck, the blade cutting up at him: that much of the rise is not counted as
    // distance, so the sword man closes in as on level ground.
    float SwordManStrikeUpHeight = 1.5f;
    float FarAttackingDistance = 15.0f;
    float MoveToPlayerDistance = 25.0f;  // the soldier engages while the player is this near
    float MoveToPlayerDistanceStore = 25.0f;
    float PlayerDist = 0.0f;

    bool InitialPosition = true;  // on its way back to the post
    bool InitialyIdle = false;    // standing at the post, not yet engaged
    int OriginalPositionIndex = 0;
    bool Petrolling = true;  // left the post to engage; must go back
    // One-shot latches of the far, middle and close bands.
    bool MoveToPlayer = true;
    bool AttackOnPlayer = true;
    bool IdleAttackOnPlayer = true;

    float HurtDelay = 0.0f;  // hit-reaction timer
    ArcherActions ArcherAction = ArcherActions::LookHereThere;
    ArcherActions ArcherActionStore = ArcherActions::LookHereThere;         // the action at the post
    ArcherActions ArcherActionStoreRunTime = ArcherActions::LookHereThere;  // the action a hit interrupted

    Ref<GameObject> RaycastFireObject;  // where shots leave from
    Ref<GameObject> FireTarget;         // what the archer aims at
    Ref<GameObject> FireArrow;          // the flying arrow copied for each shot
    float ArcherBowRange = 500.0f;
    float Radius = 10.0f;  // of the alert sphere

    // Shots at bodies this near are steered at the body; farther ones fly under physics.
    static constexpr float SteeredShotRange = 500.0f;
    static constexpr float ShotForce = 15000.0f;
    static constexpr float ArrivalDistance = 1.9f;
    // Slower than this over the ground he counts as standing, whatever his action.
    static constexpr float StillSpeed = 0.2f;
    static constexpr int DeathAnimationValue = 13;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Applies the current action: speed, animation and movement.
    void ArcherAllStatesFunc();
    // Alerts the soldiers and villagers within Radius.
    void DetectNearArchersFunc();
    void PathChangeFunc();
    // Animation events: "ReadyAnArrow" shows the arrow on the bow, "FireArrow" shoots it.
    void FireArrowFunc(const std::string& str);
    void RaycastFunc();
    void AnimationSpeedFunc(float speed);

private:
    void ShowWeapons();
    void SetAnimation(int value);
    void ShowBowArrow(bool visible);
    void ApplyDeath();
    bool UpdateDeath();
    void ArriveAtPost(float homeDistance);
    void EndHitReaction();
    void Engage();
    void EnterCloseBand();
    void EnterMiddleBand();
    void EnterFarBand();
    void ReturnToPost();
    float NearAttackDistance() const;
    WaypointPath* PursuitPath() const;
    float MeasurePlayer(const WaypointPath& pursuit, Vector3 here) const;
    void FacePlayer(const WaypointPath& pursuit);
    void LaunchArrow(GameObject& copy, Collider& struck, Vector3 point, float distance);
};
