// The villager's actions, its scripted sequences run by their clocks, the alarm, the trigger
// zones on its way and the mission failure its death brings in the two escort missions.
#include "characters/VillagerController.h"

#include <string>

#include "characters/FallOutOfWorld.h"
#include "combat/CharacterDamage.h"
#include "menu/MainMenue.h"
#include "mission/ActivateOpponents.h"
#include "mission/PlayMode.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/Physics.h"

using Action = VillagerController::VillagerActions;

namespace {
const TypeRegistration<VillagerController> registration(
    "VillagerController", [](TypeBuilder<VillagerController>& t) {
        using C = VillagerController;
        const std::initializer_list<const char*> actions
            = {"Idle", "Talk", "Salute", "Walk", "Run", "Hit", "Die"};
        t.Field("AnimationIndex", &C::AnimationIndex);
        t.Field("WaypointsContainerIndex", &C::WaypointsContainerIndex);
        t.Field("WaypointsContainer", &C::WaypointsContainer);
        t.Field("Runteps", &C::Runteps);
        t.Field("WalkSteps", &C::WalkSteps);
        t.Field("HurtDelay", &C::HurtDelay);
        t.Field("MazloomVillager", &C::MazloomVillager);
        t.Field("ShowMapToPlayer", &C::ShowMapToPlayer);
        t.Field("ShowMapToPlayerDelay", &C::ShowMapToPlayerDelay);
        t.Field("IsVillagersRun", &C::IsVillagersRun);
        t.Field("VillagersRunrDelay", &C::VillagersRunrDelay);
        t.Field("MazloomVillagerTargetToLook", &C::MazloomVillagerTargetToLook);
        t.Field("ShowMapTriggerObject", &C::ShowMapTriggerObject);
        t.Field("Radius", &C::Radius);
        t.Field("HittedPointObject", &C::HittedPointObject);
        t.Field("Health", &C::Health);
        t.Field("VillagerAction", &C::VillagerAction, actions);
        t.Field("VillagerActionStoreRunTime", &C::VillagerActionStoreRunTime, actions);
        t.Method("VillagerAllStatesFunc", &C::VillagerAllStatesFunc);
        t.Method("DetectNearArchersFunc", &C::DetectNearArchersFunc);
        t.Method("VillagerRunFromeGateFunc", &C::VillagerRunFromeGateFunc);
        t.Method("VillagerRunFromMainGateFun", &C::VillagerRunFromMainGateFun);
        t.Method("LevelFailedFunc", &C::LevelFailedFunc);
    });

// The two escort missions, where losing any villager loses the mission.
bool VillagersMustLive(int level) { return level == 12 || level == 20; }
}  // namespace

void VillagerController::Start()
{
    Anim = GetComponent<Animator>();
    VillagerAgent = GetComponent<NavMeshAgent>();
    PathFollowerInstance = GetComponent<PathFollower>();
    CharacterDamageComponent = GetComponent<CharacterDamage>();
    colliders.clear();
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);
    GameObject* manager = GameObject::FindWithTag("ScriptManager");
    PlayModeInstance = manager ? manager->GetComponent<PlayMode>() : nullptr;
    if (Health && CharacterDamageComponent) {
        Health->maxValue = CharacterDamageComponent->hitPoints;
        Health->SetValue(CharacterDamageComponent->hitPoints);
    }
    // Waits for the frame, so that the scene's other characters have started first.
    Invoke(&VillagerController::VillagerAllStatesFunc, 0.0f);
}

void VillagerController::SetAnimation(int value)
{
    AnimationIndex = value;
    if (Anim) Anim->SetInteger("Villager", value);
}

void VillagerController::Apply(VillagerActions action)
{
    VillagerAction = action;
    VillagerAllStatesFunc();
}

void VillagerController::VillagerAllStatesFunc()
{
    PathFollower* follower = PathFollowerInstance.get();
    // The animator's value is always one above the action's.
    const int value = static_cast<int>(VillagerAction) + 1;
    switch (VillagerAction) {
    case Action::Idle:
    case Action::Talk:
    case Action::Salute:
        SetAnimation(value);
        if (follower) follower->Stop();
        break;
    case Action::Walk:
    case Action::Run:
        if (follower) follower->ChangeSpeed(VillagerAction == Action::Walk ? WalkSteps : Runteps);
        SetAnimation(value);
        if (follower) follower->Resume();
        if (VillagerAction == Action::Run) Debug::Log("Run");
        break;
    case Action::Hit:
        SetAnimation(value);
        // Stands until the end of the hit reaction picks the next action.
        if (follower) follower->Pause(0.0f);
        break;
    case Action::Die:
        SetAnimation(value);
        if (follower) follower->Stop();
        if (VillagersMustLive(MainMenue::LevelNo)) Invoke(&VillagerController::LevelFailedFunc, FailureDelay);
        break;
    }
}

void VillagerController::AssignCurrentPath()
{
    if (PathFollowerInstance)
        PathFollowerInstance->AssignPathAt(WaypointsContainer, WaypointsContainerIndex, VillagerAgent.get());
}

void VillagerController::DetectNearArchersFunc()
{
    for (Collider* near : Physics::OverlapSphere(transform()->position(), Radius)) {
        GameObject* root = near->transform()->root()->gameObject();
        if (!root->CompareTag("Villager")) continue;
        auto* villager = root->GetComponent<VillagerController>();
        // The villager just hit is still in its hit reaction and keeps it.
        if (villager && villager->HurtDelay <= 0.0f) villager->Apply(Action::Run);
    }
}

void VillagerController::VillagerRunFromeGateFunc()
{
    Debug::Log("Run this villager From MainGate");
    Apply(Action::Run);
    WaypointsContainerIndex = 1;
    AssignCurrentPath();
}

void VillagerController::VillagerRunFromMainGateFun()
{
    Invoke(&VillagerController::VillagerRunFromeGateFunc, EscapeDelay);
}

void VillagerController::LevelFailedFunc()
{
    if (PlayModeInstance) PlayModeInstance->LevelFailedFunc();
}

void VillagerController::OnTriggerEnter(Collider& other)
{
    GameObject* zone = other.gameObject();
    if (zone->CompareTag("Stop Villager Mazloom Prisoner Beaten")) {
        Apply(Action::Idle);
        // The prisoner stops there once only.
        Object::Destroy(zone);
    } else if (zone->CompareTag("Stop All Villager Mazloom Prisoners")) {
        // With the main gate broken open the prisoners escape; until then they wait here.
        if (PlayModeInstance && PlayModeInstance->MainGateBreakerCounter <= 0)
            VillagerRunFromeGateFunc();
        else
            Apply(Action::Idle);
    } else if (zone->CompareTag("ActivateOpponents")) {
        if (auto* wave = zone->GetComponent<ActivateOpponents>()) wave->SetEnabled(true);
        Object::Destroy(zone, ZoneLifetime);
    }
}

bool VillagerController::UpdateDeath()
{
    // A fall out of the world is a death like any other.
    FallOutOfWorld::Claim(CharacterDamageComponent.get(), *transform());
    if (!CharacterDamageComponent || CharacterDamageComponent->hitPoints > 0.0f) return false;
    if (VillagerAction != Action::Die) Apply(Action::Die);
    return true;
}

void VillagerController::EndHitReaction()
{
    if (HurtDelay <= 0.0f || HurtDelay >= HitRecoveredBelow) return;
    HurtDelay = 0.0f;
    // The beaten prisoner cannot run away; it goes back to pleading.
    const bool beaten = MazloomVillager && gameObject()->name == "Villager Mazloom Prisoners Beaten";
    Apply(beaten ? Action::Talk : Action::Run);
}

void VillagerController::FaceTarget()
{
    if (MazloomVillagerTargetToLook)
        transform()->LookAt(MazloomVillagerTargetToLook->transform()->position());
}

// Salute from 30 down to 28, talk down to talkAbove, salute again down to saluteFrom, then run
// once below it while the clock is still at runFrom or more. True on the frame the run starts.
bool VillagerController::PlaySequence(float clock, float talkAbove, float saluteFrom, float runFrom)
{
    FaceTarget();
    if (clock >= 28.0f && clock <= 30.0f)
        Apply(Action::Salute);
    else if (clock > talkAbove && clock < 28.0f)
        Apply(Action::Talk);
    else if (clock >= saluteFrom && clock <= talkAbove)
        Apply(Action::Salute);
    else if (clock >= runFrom && clock < saluteFrom)
        return true;
    return false;
}

void VillagerController::Update()
{
    if (UpdateDeath()) return;
    if (Health && MazloomVillagerTargetToLook)
        Health->transform()->LookAt(MazloomVillagerTargetToLook->transform()->position());
    HurtDelay -= Time::deltaTime;
    ShowMapToPlayerDelay -= Time::deltaTime;
    VillagersRunrDelay -= Time::deltaTime;
    EndHitReaction();
    if (ShowMapToPlayer && PlaySequence(ShowMapToPlayerDelay, 19.0f, 17.0f, 11.0f)) {
        Apply(Action::Run);
        AssignCurrentPath();
        ShowMapToPlayer = false;
    }
    if (IsVillagersRun && PlaySequence(VillagersRunrDelay, 15.0f, 13.0f, 10.0f)) {
        Debug::Log("Run this villager towards Main Gate");
        Apply(Action::Run);
        AssignCurrentPath();
        IsVillagersRun = false;
    }
}
