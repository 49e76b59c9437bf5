/*
 * Drives one soldier frame by frame. Update deals with death first, then measures the distances to
 * the player and to the post, counts down the hit timer and chooses between engaging and going
 * back. Those moves set ArcherAction, the speed and the path index, then pass them on through
 * ArcherAllStatesFunc and PathChangeFunc to the animator and the path follower. Three bool latches
 * make a distance band act on entry only, and each band re-arms the other two. Shots start from
 * animation events, and a ray picks what is struck before an arrow exists.
 */
#include "characters/OpponentController.h"

#include "characters/FallOutOfWorld.h"
#include "characters/VillagerController.h"
#include "combat/Arrow.h"
#include "combat/CharacterDamage.h"
#include "combat/MeleeHit.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/FPSPlayer.h"

using Action = OpponentController::ArcherActions;

namespace {
const TypeRegistration<OpponentController> registration(
    "OpponentController", [](TypeBuilder<OpponentController>& t) {
        using C = OpponentController;
        // The names run in the order of the ArcherActions values, so a change to the enum needs
        // the same change here. Both action fields share the list.
        const std::initializer_list<const char*> actions = {"LookHereThere", "Walk", "Run", "SwordFighting",
            "SwordSwingRight", "Hit", "Talking", "StandingFree", "LookingAround", "CombateMode",
            "IdleArrowFiring", "WalkArrowFiring", "Death"};
        t.Field("OpponentCategory", &C::OpponentCategory, {"ArcherMan", "SwordMan"});
        t.Field("layerMask", &C::layerMask);
        t.Field("FPSPlayerInstance", &C::FPSPlayerInstance);
        t.Field("Sword", &C::Sword);
        t.Field("SwordExtra", &C::SwordExtra);
        t.Field("Bow", &C::Bow);
        t.Field("BowExtra", &C::BowExtra);
        t.Field("Qiuver", &C::Qiuver);
        t.Field("QiuverExtra", &C::QiuverExtra);
        t.Field("Arrow", &C::Arrow);
        t.Field("AnimationIndex", &C::AnimationIndex);
        t.Field("WaypointsContainer", &C::WaypointsContainer);
        t.Field("WaypointsContainerIndex", &C::WaypointsContainerIndex);
        t.Field("ChasePlayerForever", &C::ChasePlayerForever);
        t.Field("ChasePlayerForeverDistance", &C::ChasePlayerForeverDistance);
        t.Field("RunningSteps", &C::RunningSteps);
        t.Field("WalkSteps", &C::WalkSteps);
        t.Field("ArcherManNearAttackDist", &C::ArcherManNearAttackDist);
        t.Field("SwordManNearAttackDist", &C::SwordManNearAttackDist);
        t.Field("SwordManStrikeUpHeight", &C::SwordManStrikeUpHeight);
        t.Field("FarAttackingDistance", &C::FarAttackingDistance);
        t.Field("MoveToPlayerDistance", &C::MoveToPlayerDistance);
        t.Field("ArcherAction", &C::ArcherAction, actions);
        t.Field("ArcherActionStoreRunTime", &C::ArcherActionStoreRunTime, actions);
        t.Field("HurtDelay", &C::HurtDelay);
        t.Field("RaycastFireObject", &C::RaycastFireObject);
        t.Field("FireTarget", &C::FireTarget);
        t.Field("FireArrow", &C::FireArrow);
        t.Field("ArcherBowRange", &C::ArcherBowRange);
        t.Field("Radius", &C::Radius);
        t.Method("ArcherAllStatesFunc", &C::ArcherAllStatesFunc);
        t.Method("DetectNearArchersFunc", &C::DetectNearArchersFunc);
        t.Method("PathChangeFunc", &C::PathChangeFunc);
        t.Method("FireArrowFunc", &C::FireArrowFunc);
        t.Method("RaycastFunc", &C::RaycastFunc);
        t.Method("AnimationSpeedFunc", &C::AnimationSpeedFunc);
    });

void Show(const Ref<GameObject>& object, bool visible)
{
    if (object) object->SetActive(visible);
}

// Standing actions: a soldier placed in one waits at its post until it first engages.
bool IsStanding(Action action)
{
    switch (action) {
    case Action::Walk:
    case Action::Run:
    case Action::Hit:
    case Action::WalkArrowFiring:
    case Action::Death:
        return false;
    // Fighting and bow-firing on the spot count as standing too, and so would an action added to
    // the enum without a case above.
    default:
        return true;
    }
}
}  // namespace

void OpponentController::Awake()
{
    // Only soldiers take the player's sword strokes, so the first one awake hooks the blade up.
    MeleeHit::Install();
}

void OpponentController::Start()
{
    Anim = GetComponent<Animator>();
    ArcherAgent = GetComponent<NavMeshAgent>();
    PathFollowerInstance = GetComponent<PathFollower>();
    CharacterDamageComponent = GetComponent<CharacterDamage>();
    colliders.clear();
    // The argument true takes in colliders on inactive children as well.
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);

    MoveToPlayer = true;
    ShowWeapons();
    // InitialyIdle keeps Update from sending the soldier back to a post he has not left; Engage
    // clears it.
    if (IsStanding(ArcherAction)) MoveToPlayer = InitialyIdle = true;
    // Saved now because the bands overwrite WaypointsContainerIndex with 0, the pursuit path, and
    // ReturnToPost needs the home path back.
    WaypointsContainerIndexStore = WaypointsContainerIndex;
    MoveToPlayerDistanceStore = MoveToPlayerDistance;
    // Applied after the start step, once every soldier's references are in place.
    Invoke(&OpponentController::ArcherAllStatesFunc, 0.0f);
    // The action set up in the scene, kept so that ArriveAtPost can put it back after a fight.
    ArcherActionStore = ArcherAction;
    // The waypoint on the home path that counts as the post; Update measures homeDistance to it.
    OriginalPositionIndex = PathFollowerInstance ? PathFollowerInstance->startWaypointIndex : 0;
}

void OpponentController::ShowWeapons()
{
    // A sword man shows his sword plus the extra bow and quiver, an archer only his bow and
    // quiver. SwordExtra stays hidden for both.
    const bool sword = OpponentCategory == OpponentType::SwordMan;
    Show(Sword, sword);
    Show(SwordExtra, false);
    Show(Bow, !sword);
    Show(BowExtra, sword);
    Show(Qiuver, !sword);
    Show(QiuverExtra, sword);
    ShowBowArrow(false);
    // Replaces the field's default with the limit for this category, so this has to run before the
    // first Engage.
    FightDistance = NearAttackDistance();
}

float OpponentController::NearAttackDistance() const
{
    return OpponentCategory == OpponentType::ArcherMan ? ArcherManNearAttackDist : SwordManNearAttackDist;
}

WaypointPath* OpponentController::PursuitPath() const
{
    // Null when the list is empty or its first reference is unset, so callers test the result
    // before using it.
    return WaypointsContainer.empty() ? nullptr : WaypointsContainer[0].get();
}

void OpponentController::SetAnimation(int value)
{
    // Recorded even when there is no animator to receive it.
    AnimationIndex = value;
    if (Anim) Anim->SetInteger("OpponentController", value);
}

void OpponentController::ShowBowArrow(bool visible)
{
    if (!Arrow) return;
    // Switches the renderers and leaves the object itself as it is; true also finds renderers on
    // inactive children.
    for (MeshRenderer* renderer : Arrow->GetComponentsInChildren<MeshRenderer>(true))
        renderer->SetEnabled(visible);
}

void OpponentController::ArcherAllStatesFunc()
{
    // Any newly applied action hides the held arrow, so a shot interrupted between its two
    // animation events leaves none on the bow.
    ShowBowArrow(false);
    PathFollower* follower = PathFollowerInstance.get();
    switch (ArcherAction) {
    case Action::Walk:
    case Action::WalkArrowFiring:
    case Action::Run:
        ArcherSteps = ArcherAction == Action::Run ? RunningSteps : WalkSteps;
        if (follower) follower->ChangeSpeed(ArcherSteps);
        // The animator value is the enum's own number, for example 2 for Run and 11 for
        // WalkArrowFiring, so reordering the enum would change which animation plays.
        SetAnimation(static_cast<int>(ArcherAction));
        if (follower) follower->Resume();
        break;
    case Action::Death:
        ApplyDeath();
        break;
    default:
        SetAnimation(static_cast<int>(ArcherAction));
        if (follower) follower->Stop();
        break;
    }
}

void OpponentController::ApplyDeath()
{
    // Death is the exception to that numbering: its enum value is 12 but the animator gets 13.
    SetAnimation(DeathAnimationValue);
    if (PathFollowerInstance) PathFollowerInstance->Stop();
    // The prisoners' guard: with him dead the way to the king's map opens.
    if (gameObject()->name != "Sword Man Zalim") return;
    GameObject* prisoner = GameObject::Find("Villager Mazloom Prisoners Beaten");
    VillagerController* villager = prisoner ? prisoner->GetComponent<VillagerController>() : nullptr;
    if (villager && villager->ShowMapTriggerObject) villager->ShowMapTriggerObject->SetActive(true);
}

void OpponentController::Update()
{
    if (UpdateDeath()) return;
    // Told to walk or run but held on the spot, the table has him stand on guard instead.
    if (Anim && ArcherAgent) Anim->SetBool("Still", ArcherAgent->velocity().magnitude() < StillSpeed);
    WaypointPath* pursuit = PursuitPath();
    const Vector3 here = transform()->position();
    // Without a pursuit path PlayerDist keeps its old value, which is why both range tests below
    // check the path again.
    if (pursuit) PlayerDist = MeasurePlayer(*pursuit, here);
    // The index comes from scene data, so it is checked against both ends of the list before use.
    WaypointPath* home = WaypointsContainerIndexStore >= 0
            && WaypointsContainerIndexStore < static_cast<int>(WaypointsContainer.size())
        ? WaypointsContainer[WaypointsContainerIndexStore].get()
        : nullptr;
    // With no home path the distance is infinite, so ArriveAtPost never takes the soldier as
    // arrived.
    const float homeDistance
        = home ? Vector3::Distance(here, home->WaypointPosition(OriginalPositionIndex)) : Physics::Infinity;
    // Runs on below zero, so the tests for "no hit in progress" use zero or less.
    HurtDelay -= Time::deltaTime;

    ArriveAtPost(homeDistance);
    // Comes before the range tests because it zeroes the timer, which lets the soldier engage in
    // the same frame as he recovers.
    EndHitReaction();
    if (pursuit && PlayerDist <= MoveToPlayerDistance && HurtDelay <= 0.0f) Engage();
    // Petrolling starts out true, so a soldier whose scene action is Walk or Run also passes
    // through here once at the start when the player is far off; arriving then restores his
    // action.
    if (pursuit && PlayerDist > MoveToPlayerDistance && Petrolling && HurtDelay <= 0.0f && !InitialyIdle)
        ReturnToPost();
}

// From the soldier to the player's body. The pursuit path's first waypoint lies at the player's
// feet; a sword man counts the height those stand above his own, up to what his blade reaches up
// to, as nothing, so a player on a crate is as near as one beside it.
float OpponentController::MeasurePlayer(const WaypointPath& pursuit, Vector3 here) const
{
    Vector3 player = pursuit.transform()->position();
    if (OpponentCategory == OpponentType::SwordMan && pursuit.Count() > 0) {
        const float rise = pursuit.WaypointPosition(0).y - here.y;
        // With the limit at 1.5, a rise of 1.2 is taken off whole, a rise of 2.0 leaves 0.5 to
        // count, and a player standing lower gives 0 and changes nothing.
        player.y -= Mathf::Clamp(rise, 0.0f, SwordManStrikeUpHeight);
    }
    return Vector3::Distance(here, player);
}

// Turns about the upright only: a soldier below a player on a crate keeps his feet on the ground
// instead of leaning back to look up at him.
void OpponentController::FacePlayer(const WaypointPath& pursuit)
{
    if (pursuit.Count() == 0) return;
    Vector3 toward = pursuit.WaypointPosition(0) - transform()->position();
    toward.y = 0.0f;
    // Straight above or below there is no heading to turn to, so the soldier keeps the one he has.
    if (toward.sqrMagnitude() < 1e-8f) return;
    transform()->SetRotation(Quaternion::LookRotation(toward, Vector3::up()));
}

// True while the soldier is dead: the death is applied on the first such frame only.
bool OpponentController::UpdateDeath()
{
    // A fall out of the world is a death like any other.
    FallOutOfWorld::Claim(CharacterDamageComponent.get(), *transform());
    // A soldier without a CharacterDamage component never counts as dead here.
    if (!CharacterDamageComponent || CharacterDamageComponent->hitPoints > 0.0f) return false;
    if (ArcherAction != Action::Death) {
        ArcherAction = Action::Death;
        ArcherSteps = 0.0f;
        ArcherAllStatesFunc();
    }
    return true;
}

void OpponentController::ArriveAtPost(float homeDistance)
{
    // InitialPosition makes this a single event per return. During a hit reaction it waits, so the
    // post action does not cut the reaction short.
    if (homeDistance > ArrivalDistance || !InitialPosition || HurtDelay > 0.0f) return;
    InitialPosition = false;
    ArcherAction = ArcherActionStore;
    ArcherAllStatesFunc();
}

void OpponentController::EndHitReaction()
{
    // The reaction ends inside the last 0.3 seconds: a timer at 0.31 less a frame of 0.02 gives
    // 0.29 and passes. Zero or less means no reaction is running.
    if (HurtDelay <= 0.0f || HurtDelay >= 0.3f) return;
    HurtDelay = 0.0f;
    // The bands act only on entry, so without this a soldier hit in mid-fight would stay in the
    // hit action until he crossed into another band. This class reads the stored action but does
    // not set it, so whatever starts a hit must store it first.
    ArcherAction = ArcherActionStoreRunTime;
    ArcherAllStatesFunc();
}

void OpponentController::Engage()
{
    // Runs once, at the first engagement. With the default of 10000 the range becomes 10000 and
    // the store 9999; entering the middle band then sets the range to 9998, and later entries
    // repeat that value.
    if (ChasePlayerForever) {
        MoveToPlayer = true;
        ChasePlayerForever = false;
        MoveToPlayerDistance = ChasePlayerForeverDistance;
        MoveToPlayerDistanceStore = ChasePlayerForeverDistance - 1.0f;
    }
    // Update has already checked that the pursuit path exists. This runs every engaged frame,
    // unlike the band changes below.
    FacePlayer(*PursuitPath());
    Petrolling = true;
    // Keeps a soldier who passes his post in mid-fight from dropping back into his post action.
    InitialPosition = false;
    InitialyIdle = false;
    // With the defaults an archer is close up to 6, in the middle below 15 and far from there to
    // his engaging range.
    if (PlayerDist <= FightDistance)
        EnterCloseBand();
    else if (PlayerDist < FarAttackingDistance)
        EnterMiddleBand();
    else
        EnterFarBand();
}

void OpponentController::EnterCloseBand()
{
    // The full limit returns once he is close. A sword man with 3 comes in at 2 and stays close
    // until the player is more than 3 away.
    FightDistance = NearAttackDistance();
    if (!IdleAttackOnPlayer) return;
    IdleAttackOnPlayer = false;
    MoveToPlayer = true;
    AttackOnPlayer = true;
    ArcherAction
        = OpponentCategory == OpponentType::ArcherMan ? Action::IdleArrowFiring : Action::SwordFighting;
    WaypointsContainerIndex = 0;
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(0.0f);
    PathChangeFunc();
    // Applied after the path is assigned, so the follower's last order is to stop. Both attack
    // actions take the standing branch.
    ArcherAllStatesFunc();
}

void OpponentController::EnterMiddleBand()
{
    // Coming closer, the close band waits one metre inside its limit, so the two do not flicker.
    FightDistance = NearAttackDistance() - 1.0f;
    // The limit above is set on every frame in this band, the rest only on entry.
    if (!AttackOnPlayer) return;
    IdleAttackOnPlayer = true;
    MoveToPlayer = true;
    AttackOnPlayer = false;
    const bool archer = OpponentCategory == OpponentType::ArcherMan;
    // Archers keep shooting as they walk in, while sword men run to reach striking distance.
    ArcherAction = archer ? Action::WalkArrowFiring : Action::Run;
    ArcherSteps = archer ? WalkSteps : RunningSteps;
    WaypointsContainerIndex = 0;
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(ArcherSteps);
    PathChangeFunc();
    // Counted from the store, so repeated entries do not shrink it: 25 always gives 24. This also
    // ends the wider range given by an alert.
    MoveToPlayerDistance = MoveToPlayerDistanceStore - 1.0f;
}

void OpponentController::EnterFarBand()
{
    // The latch is also re-armed by DetectNearArchersFunc, so an alerted soldier in this band sets
    // off again.
    if (!MoveToPlayer) return;
    IdleAttackOnPlayer = true;
    MoveToPlayer = false;
    AttackOnPlayer = true;
    WaypointsContainerIndex = 0;
    ArcherAction = Action::Run;
    ArcherSteps = RunningSteps;
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(ArcherSteps);
    PathChangeFunc();
}

void OpponentController::ReturnToPost()
{
    MoveToPlayer = true;
    // Cleared so that this runs once per return; Engage sets it again.
    Petrolling = false;
    AttackOnPlayer = true;
    IdleAttackOnPlayer = true;
    // Arms ArriveAtPost, which ends the run within ArrivalDistance of the post waypoint.
    InitialPosition = true;
    ArcherAction = Action::Run;
    WaypointsContainerIndex = WaypointsContainerIndexStore;
    ArcherSteps = RunningSteps;
    ArcherAllStatesFunc();
    if (PathFollowerInstance) PathFollowerInstance->ChangeSpeed(ArcherSteps);
    PathChangeFunc();
}

void OpponentController::PathChangeFunc()
{
    // Uses whatever WaypointsContainerIndex holds, so callers set the index first.
    if (PathFollowerInstance)
        PathFollowerInstance->AssignPathAt(WaypointsContainer, WaypointsContainerIndex, ArcherAgent.get());
}

void OpponentController::DetectNearArchersFunc()
{
    for (Collider* near : Physics::OverlapSphere(transform()->position(), Radius)) {
        // Soldiers are known by the tag on the collider's own object, villagers by the tag on
        // their topmost object. One character may turn up several times, once per collider.
        if (near->CompareTag("Opponent")) {
            if (auto* soldier = near->gameObject()->GetComponent<OpponentController>()) {
                // Stretches the engaging range so he comes from where he stands. It lasts until he
                // enters the middle band, which sets his usual range again.
                soldier->MoveToPlayerDistance = 1000.0f;
                soldier->MoveToPlayer = true;
            }
            continue;
        }
        GameObject* root = near->transform()->root()->gameObject();
        if (!root->CompareTag("Villager")) continue;
        Debug::Log("Villager : " + root->name);
        if (auto* villager = root->GetComponent<VillagerController>()) {
            villager->VillagerAction = VillagerController::VillagerActions::Run;
            villager->VillagerAllStatesFunc();
        }
    }
}

void OpponentController::FireArrowFunc(const std::string& str)
{
    if (str == "ReadyAnArrow") ShowBowArrow(true);
    if (str == "FireArrow") {
        // The held arrow goes just as the flying copy takes over. If the ray strikes nothing, no
        // copy is made.
        ShowBowArrow(false);
        RaycastFunc();
    }
}

void OpponentController::AnimationSpeedFunc(float speed)
{
    if (Anim) Anim->speed = speed;
}

void OpponentController::RaycastFunc()
{
    if (!RaycastFireObject || !FireArrow) return;
    Transform* muzzle = RaycastFireObject->transform();
    // Turns the firing object itself, so both the ray and the later push start from its position.
    if (FireTarget) muzzle->LookAt(FireTarget->transform()->position());
    RaycastHit hit;
    // The ray settles the result first: a shot that strikes nothing within range and layerMask
    // creates no arrow.
    if (!Physics::Raycast(muzzle->position(), muzzle->forward(), hit, ArcherBowRange, layerMask)) return;
    GameObject* copy = Object::Instantiate(FireArrow.get(), muzzle->position(), Quaternion::identity());
    LaunchArrow(*copy, *hit.collider, hit.point, hit.distance);
}

void OpponentController::LaunchArrow(GameObject& copy, Collider& struck, Vector3 point, float distance)
{
    // The leading :: is needed because the member named Arrow hides the class of the same name.
    auto* arrow = copy.GetComponent<::Arrow>();
    if (!arrow) return;
    const bool near = distance < SteeredShotRange;
    if (near && struck.CompareTag("PlayerBody") && FPSPlayerInstance) {
        // The marker moves to the struck point before the arrow is told of its hit.
        if (FPSPlayerInstance->HittedPointObject)
            FPSPlayerInstance->HittedPointObject->transform()->SetPosition(point);
        arrow->FPSPlayerInstance = FPSPlayerInstance;
        arrow->Hitted = true;
        return;
    }
    GameObject* root = struck.transform()->root()->gameObject();
    VillagerController* villager = root->GetComponent<VillagerController>();
    // The component is looked up on the topmost object, because the struck collider may be a body
    // part below it.
    if (near && struck.CompareTag("VillagerBody") && villager) {
        if (villager->HittedPointObject) villager->HittedPointObject->transform()->SetPosition(point);
        arrow->VillagerControllerInstance = villager;
        arrow->VillagerHitted = true;
        return;
    }
    // Everything else lands here: scenery, other characters, and bodies at SteeredShotRange or
    // beyond. The arrow gets the struck point and flies as a solid physical object.
    arrow->arrowRayHit = point;
    arrow->ArrowStop = true;
    if (auto* box = copy.GetComponent<BoxCollider>()) box->isTrigger = false;
    if (auto* body = copy.GetComponent<Rigidbody>()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->isKinematic = false;
        // Normalized, so the push is the same for near and far targets. RaycastFunc has already
        // checked that RaycastFireObject is set.
        body->AddForce((point - RaycastFireObject->transform()->position()).normalized() * ShotForce);
    }
}
