/*
 * Takes one character from its first wound to its laid-out body. ApplyDamage lowers hitPoints,
 * lets the controller of the kind react, stores the direction of the blow and, at zero or below,
 * runs Death. Death settles coins and counters, tests the kill target and then shows the body: Die
 * puts a replacement in its place, while RagDollDie only raises a flag that Update turns into a
 * fall. completionDue ties the steps together, since a completion scheduled on this object must be
 * handed over when Die destroys it.
 */
#include "combat/CharacterDamage.h"

#include <algorithm>

#include "characters/DeerController.h"
#include "characters/OpponentController.h"
#include "characters/VillagerController.h"
#include "combat/ArrowObject.h"
#include "combat/PendingLevelComplete.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/NPCRegistry.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/Ragdoll.h"
#include "platform/kit/RemoveBody.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

void DescribeKind(TypeBuilder<CharacterDamage>& t)
{
    t.Field("IsOpponent", &CharacterDamage::IsOpponent);
    t.Field("IsDeer", &CharacterDamage::IsDeer);
    t.Field("IsVillager", &CharacterDamage::IsVillager);
    t.Field("OpponentControllerComponent", &CharacterDamage::OpponentControllerComponent);
    t.Field("DeerControllerComponent", &CharacterDamage::DeerControllerComponent);
    t.Field("VillagerControllerComponent", &CharacterDamage::VillagerControllerComponent);
    t.Field("PlayerWeaponsComponent", &CharacterDamage::PlayerWeaponsComponent);
    t.Field("FPSRigidBodyWalkerComponent", &CharacterDamage::FPSRigidBodyWalkerComponent);
    t.Field("hitPoints", &CharacterDamage::hitPoints);
}

void DescribeDeath(TypeBuilder<CharacterDamage>& t)
{
    t.Field("sloMoBackstab", &CharacterDamage::sloMoBackstab);
    t.Field("sloMoBackstabTime", &CharacterDamage::sloMoBackstabTime);
    t.Field("sloMoDeathChance", &CharacterDamage::sloMoDeathChance);
    t.Field("sloMoDeathTime", &CharacterDamage::sloMoDeathTime);
    t.Field("bodyStayTime", &CharacterDamage::bodyStayTime);
    t.Field("attackForce", &CharacterDamage::attackForce);
    t.Field("gunItemRotation", &CharacterDamage::gunItemRotation);
    t.Field("gunStayTime", &CharacterDamage::gunStayTime);
    t.Field("raymask", &CharacterDamage::raymask);
    t.Field("dieSound", &CharacterDamage::dieSound);
    t.Field("deadReplacement", &CharacterDamage::deadReplacement);
    t.Field("removeBody", &CharacterDamage::removeBody);
    t.Field("notParent", &CharacterDamage::notParent);
    t.Field("gunItem", &CharacterDamage::gunItem);
    t.Field("gunObj", &CharacterDamage::gunObj);
}

const TypeRegistration<CharacterDamage> registration("CharacterDamage", [](TypeBuilder<CharacterDamage>& t) {
    DescribeKind(t);
    DescribeDeath(t);
    t.Method("LevelCompleteFunc", &CharacterDamage::LevelCompleteFunc);
    t.Method("Die", &CharacterDamage::Die);
});

// What a kill earns.
constexpr int OpponentCoins = 50;
constexpr int DeerCoins = 100;
// A blow while the player holds a blade strikes this many times as hard.
constexpr float MeleeMultiplier = 32.0f;
// Assigned to the controller at each hit, not added, so two quick blows leave 0.6 and not 1.2.
constexpr float HurtDelay = 0.6f;
// After the kill that reaches the target: the training level shows its task panel for longer.
constexpr float TrainingCompletionDelay = 10.0f;
// Both waits run on the dying character's object, which Death destroys after bodyStayTime. The
// default stay of 15 outlasts waits of 3 and 10; a stay shorter than the wait would lose the
// completion.
constexpr float CompletionDelay = 3.0f;

// Looked up afresh on each call; null when there is no such manager or it carries no registry, so
// callers test the result.
NPCRegistry* Registry()
{
    GameObject* manager = GameObject::Find("NPC Manager");
    return manager ? manager->GetComponent<NPCRegistry>() : nullptr;
}

// Accepts null, so SettleAccounts can pass a component lookup straight in.
void SwitchOff(Component* component)
{
    if (component) component->SetEnabled(false);
}

}  // namespace

// Runs at every enabling, so bodies is cleared before it is filled: otherwise a second enabling
// would list each rigidbody twice, and Death would send a one-body character down the ragdoll
// path.
void CharacterDamage::OnEnable()
{
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        PlayModeInstance = manager->GetComponent<PlayMode>();
    PathFollowerComponent = GetComponent<PathFollower>();
    // The removal timer waits for the death.
    if (auto* removal = GetComponent<RemoveBody>(); removal && removeBody) removal->SetEnabled(false);
    initialHitPoints = hitPoints;
    bodies.clear();
    for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>(true)) bodies.emplace_back(body);
    if (NPCRegistry* registry = Registry(); registry && hitPoints > 0.0f) registry->Register(gameObject());
}

// Once, when the character is complete: a scene that left out the controller of the kind is told.
void CharacterDamage::Start() { WarnMissingController(); }

// Death has already unregistered a killed character; this covers one that is switched off or
// removed alive.
void CharacterDamage::OnDisable()
{
    if (NPCRegistry* registry = Registry()) registry->Unregister(gameObject());
}

void CharacterDamage::WarnMissingController() const
{
    const char* missing = nullptr;
    if (KindOf() == Kind::Opponent && !OpponentControllerComponent)
        missing = "IsOpponent is set but OpponentControllerComponent is not";
    if (KindOf() == Kind::Deer && !DeerControllerComponent)
        missing = "IsDeer is set but DeerControllerComponent is not";
    if (KindOf() == Kind::Villager && !VillagerControllerComponent)
        missing = "IsVillager is set but VillagerControllerComponent is not";
    if (missing)
        Debug::LogWarning("CharacterDamage on '" + gameObject()->name + "': " + missing
            + "; the character neither reacts to hits nor lays down its controller at death");
}

// The order matters because IsOpponent starts as true: a deer with IsDeer set and IsOpponent left
// alone counts as an opponent, pays 50 coins and does not raise EnemyCounter.
CharacterDamage::Kind CharacterDamage::KindOf() const
{
    if (IsOpponent) return Kind::Opponent;
    if (IsDeer) return Kind::Deer;
    if (IsVillager) return Kind::Villager;
    return Kind::None;
}

FPSPlayer* CharacterDamage::Player() const
{
    return PlayerWeaponsComponent ? PlayerWeaponsComponent->GetComponentInParent<FPSPlayer>() : nullptr;
}

bool CharacterDamage::HoldsMeleeWeapon() const
{
    WeaponBehavior* weapon
        = PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get() : nullptr;
    return weapon && (weapon->meleeSwingDelay > 0.0f || weapon->meleeActive);
}

// Blows to a character already at zero are dropped at the top, so hits on a corpse do not pay its
// coins again. The plain damage is tried first: against 100 points a blow of 120 sets exactly 0. A
// blow of 5 would not kill by itself, so with a blade in the player's hand it becomes 32 * 5 = 160
// and leaves -60, which is why death is tested as zero or less.
void CharacterDamage::ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Transform* attacker,
    bool isPlayer, bool isExplosion, Rigidbody* hitBody, float bodyForce)
{
    if (hitPoints <= 0.0f) return;
    if (hitPoints - damage <= 0.0f) {
        hitPoints = 0.0f;
    } else if (HoldsMeleeWeapon()) {
        // Whoever dealt the blow: only the weapon in the player's hand is looked at.
        hitPoints -= MeleeMultiplier * damage;
        // Reached only when the plain damage alone would not have killed, even if the multiplied
        // blow then does.
        if (sloMoBackstab)
            if (FPSPlayer* player = Player()) player->ActivateBulletTime(sloMoBackstabTime);
    } else {
        hitPoints -= damage;
    }
    HurtReaction(damage);
    explosionCheck = isExplosion;
    attackerPos2 = attackerPos;
    // Stored before Death, because both ways of showing the body push it along this direction.
    attackDir2 = attackDir;
    if (hitPoints > 0.0f) return;
    Death(isPlayer, hitBody, bodyForce);
}

// Runs for the fatal blow too. The action in progress is saved before Hit replaces it, and the
// state function is called only after that, so it runs with Hit as the current action.
void CharacterDamage::HurtReaction(float damage)
{
    switch (KindOf()) {
    case Kind::Opponent:
        if (OpponentController* soldier = OpponentControllerComponent.get()) {
            soldier->ArcherActionStoreRunTime = soldier->ArcherAction;
            soldier->HurtDelay = HurtDelay;
            soldier->ArcherAction = OpponentController::ArcherActions::Hit;
            soldier->ArcherAllStatesFunc();
            soldier->DetectNearArchersFunc();
        }
        break;
    case Kind::Villager:
        if (VillagerController* villager = VillagerControllerComponent.get()) {
            const bool prisoner = villager->MazloomVillager;
            // The bar loses the blow as it came, whatever the weapon made of it.
            if (villager->Health) villager->Health->SetValue(villager->Health->value - damage);
            villager->VillagerActionStoreRunTime = villager->VillagerAction;
            villager->HurtDelay = HurtDelay;
            villager->VillagerAction = VillagerController::VillagerActions::Hit;
            villager->VillagerAllStatesFunc();
            // A beaten prisoner does not cry out.
            if (!prisoner) villager->DetectNearArchersFunc();
        }
        break;
    case Kind::Deer:
    case Kind::None:
        break;
    }
}

// Listeners come first, while the character is still in place. SettleAccounts must precede
// TestCompletion because it raises EnemyCounter: with a target of 3 and a counter at 2, the third
// deer makes it 3 and the test passes within the same death. TestCompletion must precede Die,
// which looks for a scheduled completion to hand to the dead body.
void CharacterDamage::Death(bool isPlayer, Rigidbody* hitBody, float bodyForce)
{
    onDie.Invoke();
    if (auto* deer = GetComponent<DeerController>()) deer->DetectNearDeersFunc();
    Debug::Log("death 1");
    if (PathFollowerComponent) {
        PathFollowerComponent->Stop();
        PathFollowerComponent->SetEnabled(false);
    }
    Object::Destroy(gameObject(), bodyStayTime);
    if (NPCRegistry* registry = Registry()) registry->Unregister(gameObject());
    SettleAccounts();
    // Held still for now: SwitchToRagdoll lets the bodies go later, and only if there is something
    // to land on.
    for (const Ref<Rigidbody>& body : bodies)
        if (body) body->isKinematic = true;
    if (PlayModeInstance) PlayModeInstance->EnemyCounterTextFunc();
    TestCompletion();
    // The chance is tested before isPlayer, so every death draws a random number, but only a
    // player's kill slows the world.
    if (sloMoDeathChance >= Random::value() && isPlayer)
        if (FPSPlayer* player = Player()) player->ActivateBulletTime(sloMoDeathTime);
    if (bodies.size() <= 1)
        Die();
    else if (!ragdollActive)
        RagDollDie(hitBody, bodyForce);
}

// A missing controller skips only the switching off: coins, the deer count and the mission failure
// need just the mission.
void CharacterDamage::SettleAccounts()
{
    PlayMode* mission = PlayModeInstance.get();
    switch (KindOf()) {
    case Kind::Opponent:
        if (OpponentControllerComponent) SwitchOff(OpponentControllerComponent->ArcherAgent.get());
        if (mission) {
            mission->PlayerCoin += OpponentCoins;
            mission->CoinsTextFunc();
        }
        break;
    case Kind::Deer:
        if (DeerController* deer = DeerControllerComponent.get()) {
            SwitchOff(deer->ArcherAgent.get());
            SwitchOff(deer->GetComponent<BoxCollider>());
        }
        if (mission) {
            mission->PlayerCoin += DeerCoins;
            mission->CoinsTextFunc();
            mission->EnemyCounter += 1;
        }
        break;
    case Kind::Villager:
        if (!gameObject()->CompareTag("MazloomVillager")) break;
        if (VillagerController* villager = VillagerControllerComponent.get()) {
            SwitchOff(villager->VillagerAgent.get());
            SwitchOff(villager->GetComponent<BoxCollider>());
        }
        // Failure hangs on the object's exact name: renaming it in the scene would turn the loss
        // into a mere log line.
        if (gameObject()->name == "Villager Mazloom Prisoners Beaten") {
            if (mission) mission->LevelFailedFunc();
            Debug::Log("Level Failed");
        } else {
            Debug::Log("Villager Dead");
        }
        break;
    case Kind::None:
        break;
    }
}

// The level number is an index into TotalLevelEnemies, and one outside the list completes nothing.
// Going past the target counts as well as meeting it: 4 against 3 still passes.
void CharacterDamage::TestCompletion()
{
    PlayMode* mission = PlayModeInstance.get();
    if (!mission) return;
    const int level = MainMenue::LevelNo;
    if (level < 0 || level >= static_cast<int>(mission->TotalLevelEnemies.size())) return;
    if (mission->EnemyCounter < mission->TotalLevelEnemies[static_cast<size_t>(level)]) return;
    float delay = CompletionDelay;
    if (level == 1) {
        if (mission->CompleteTaskPanel) mission->CompleteTaskPanel->SetActive(true);
        delay = TrainingCompletionDelay;
    }
    Invoke(&CharacterDamage::LevelCompleteFunc, delay);
    // Kept as a point in time so that ReplaceWithDeadBody can work out what is left: a kill at 40
    // with the ordinary delay is due at 43.
    completionDue = Time::time + delay;
}

// Resetting completionDue marks that nothing is pending any more. If the mission has gone during
// the wait, nothing further happens.
void CharacterDamage::LevelCompleteFunc()
{
    completionDue = -1.0f;
    if (!PlayModeInstance) return;
    if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(false);
    PlayModeInstance->LevelCompleteFunc();
}

// Played at a position and not from a source on the character, which Die may destroy in the same
// call. The volume is the stored setting, or 1 when none was saved.
void CharacterDamage::PlayDeathSound() const
{
    if (dieSound.empty()) return;
    AudioSource::PlayClipAtPoint(
        dieSound, transform()->position(), PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f, 1.0f, 1.0f, 500.0f);
}

// Without a replacement only the sound plays, and the object stays until the timer set in Death
// runs out. With one, whatever must remain has to leave before the destroy at the end, since
// children go with their parent: arrows are detached, the pose is copied and the weapon is dropped
// first.
void CharacterDamage::Die()
{
    PlayDeathSound();
    if (!deadReplacement) return;
    ReleaseStuckArrows();
    Debug::Log("die");
    ReplaceWithDeadBody();
    DropWeapon();
    if (notParent) {
        Debug::Log("die 3");
        Transform* parent = transform()->parent();
        Object::Destroy(parent ? parent->gameObject() : gameObject());
    } else {
        Debug::Log("die 4");
        Object::Destroy(gameObject());
    }
}

void CharacterDamage::ReleaseStuckArrows()
{
    // Arrows in the body drop where they are, to be picked up again.
    for (ArrowObject* arrow : gameObject()->GetComponentsInChildren<ArrowObject>(true)) {
        arrow->transform()->SetParent(nullptr, true);
        if (auto* body = arrow->GetComponent<Rigidbody>()) body->isKinematic = false;
        if (auto* box = arrow->GetComponent<BoxCollider>()) box->isTrigger = false;
        arrow->gameObject()->tag = "Usable";
        arrow->falling = true;
    }
}

void CharacterDamage::ReplaceWithDeadBody()
{
    GameObject* body
        = Object::Instantiate(deadReplacement.get(), transform()->position(), transform()->rotation());
    Ragdoll::CopyPose(*transform(), *body->transform());
    Ragdoll::Push(*body, attackDir2.normalized() * attackForce);
    RemoveBody* removal = body->GetComponent<RemoveBody>();
    // The replacement needs a timer of its own, because the one set in Death ends with the
    // character.
    if (!removal) removal = body->AddComponent<RemoveBody>();
    removal->StartRemoval(bodyStayTime);
    // The character's object goes now, and a completion it was waiting to give with it: the dead
    // body waits out the rest instead, so the kill still wins the mission.
    if (completionDue >= 0.0f && IsInvoking(&CharacterDamage::LevelCompleteFunc)) {
        CancelInvoke(&CharacterDamage::LevelCompleteFunc);
        body->AddComponent<PendingLevelComplete>()->Schedule(
            PlayModeInstance.get(), completionDue - Time::time);
        completionDue = -1.0f;
    }
}

// The copy appears where the held weapon is, turned about the weapon's own axes because
// gunItemRotation is multiplied on the right. With no gunItem the held weapon is just hidden; with
// no gunObj there is no place to drop from, and nothing happens.
void CharacterDamage::DropWeapon()
{
    if (!gunObj) return;
    Transform* held = gunObj->transform();
    if (gunItem) {
        Quaternion turn = held->rotation() * Quaternion::Euler(gunItemRotation);
        droppedWeapon = Object::Instantiate(gunItem.get(), held->position(), turn);
        if (gunStayTime > 0.0f) Object::Destroy(droppedWeapon.get(), gunStayTime);
    }
    gunObj->SetActive(false);
}

void CharacterDamage::RagDollDie(Rigidbody* hitBody, float bodyForce)
{
    PlayDeathSound();
    ragdollActive = true;
    ragdollHitBody = hitBody;
    ragdollForce = bodyForce;
}

void CharacterDamage::Update()
{
    // Happens once, since ragdollState stays set afterwards; the arrow check starts in the same
    // frame and repeats in each later one.
    if (ragdollActive && !ragdollState) SwitchToRagdoll();
    if (ragdollState) SettleStuckArrows();
}

// The controller's list of the character's colliders, the body parts that fall together.
const std::vector<Ref<Collider>>* CharacterDamage::Parts() const
{
    // The result points into the controller's own list, so use it at once and do not keep it
    // beyond the controller's life.
    if (KindOf() == Kind::Opponent && OpponentControllerComponent)
        return &OpponentControllerComponent->colliders;
    if (KindOf() == Kind::Deer && DeerControllerComponent) return &DeerControllerComponent->colliders;
    if (KindOf() == Kind::Villager && VillagerControllerComponent)
        return &VillagerControllerComponent->colliders;
    return nullptr;
}

// An arrow stuck in a limb rides on the falling body, solid so that it can be picked up: left to
// meet the body's own colliders it would push the body along from inside for good, a corpse that
// slides off across the field or flies away. Arrows that strike the body after it fell too.
void CharacterDamage::SettleStuckArrows()
{
    const std::vector<Ref<Collider>>* parts = Parts();
    if (!parts) return;
    for (ArrowObject* arrow : gameObject()->GetComponentsInChildren<ArrowObject>()) {
        Collider* shaft = arrow->GetComponent<Collider>();
        if (!shaft) continue;
        const bool settled = std::any_of(settledArrows.begin(), settledArrows.end(),
            [&](const Ref<Collider>& known) { return known.get() == shaft; });
        if (settled) continue;
        for (const Ref<Collider>& part : *parts)
            if (part) Physics::IgnoreCollision(shaft, part.get());
        settledArrows.emplace_back(shaft);
    }
}

// The weapon is dropped before droppedWeapon is read, so that its collider can be passed along
// with the body parts. The walker's capsule is passed only while its object is active.
void CharacterDamage::SwitchToRagdoll()
{
    ragdollState = true;
    DropWeapon();
    const std::vector<Ref<Collider>>* parts = Parts();
    Collider* capsule = nullptr;
    if (FPSRigidBodyWalkerComponent && FPSRigidBodyWalkerComponent->gameObject()->activeInHierarchy())
        capsule = FPSRigidBodyWalkerComponent->GetComponent<CapsuleCollider>();
    Collider* weapon = droppedWeapon ? droppedWeapon->GetComponentInChildren<Collider>() : nullptr;
    if (parts) Ragdoll::SettleParts(*parts, capsule, weapon);
    // A beaten prisoner's death switches his foot box off, and with it all the falling body would
    // land on: such a body stays where it died, and its death pose lays it on the ground.
    if (HasFooting()) {
        // A blow through a body part brings that part's damageForce; a direct one, such as
        // MeleeHit's to the root, passes 0 and falls back to attackForce.
        float push = ragdollForce > 0.0f ? ragdollForce : attackForce;
        Ragdoll::LetGo(bodies, ragdollHitBody.get(), attackDir2.normalized() * push);
    }
    if (auto* removal = GetComponent<RemoveBody>()) removal->StartRemoval(bodyStayTime);
}

// A solid collider still on that moves with the body that falls (the first one, the character's).
bool CharacterDamage::HasFooting() const
{
    // With no body, or the first one gone, the answer is false and the character is left
    // kinematic.
    Rigidbody* falling = bodies.empty() ? nullptr : bodies.front().get();
    if (!falling) return false;
    for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>())
        if (!collider->isTrigger && collider->isActiveAndEnabled()
            && collider->attachedRigidbody() == falling)
            return true;
    return false;
}
