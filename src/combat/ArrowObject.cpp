/*
 * Runs one of the player's arrows from release to its return to the quiver. ReleaseArrow resets
 * it, then Update calls Fly, which casts rays along the path until HitTarget makes it stick and
 * deals with the struck object by layer. From then on hit is true and Update calls WhileStuck,
 * which drops the arrow if its host goes and deactivates it when waitDuration is over. Practice
 * targets also feed the counters in PlayMode, which all arrows share, and these decide when the
 * level is won or lost.
 */
#include "combat/ArrowObject.h"

#include "combat/CharacterDamage.h"
#include "combat/LocationDamage.h"
#include "mission/PlayMode.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/HitMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<ArrowObject> registration("ArrowObject", [](TypeBuilder<ArrowObject>& t) {
    t.Field("damage", &ArrowObject::damage);
    t.Field("damageAddAmt", &ArrowObject::damageAddAmt);
    t.Field("force", &ArrowObject::force);
    t.Field("waitDuration", &ArrowObject::waitDuration);
    t.Field("hitCheckDist", &ArrowObject::hitCheckDist);
    t.Field("velFactor", &ArrowObject::velFactor);
    t.Field("rayMask", &ArrowObject::rayMask);
    t.Field("visibleDelay", &ArrowObject::visibleDelay);
    t.Field("hit", &ArrowObject::hit);
    t.Field("falling", &ArrowObject::falling);
    t.Method("ReleaseArrow", &ArrowObject::ReleaseArrow);
    t.Method("PickUpItem", &ArrowObject::PickUpItem);
    t.Method("HitTarget", &ArrowObject::HitTarget);
    t.Method("InstantiateDeerHeadFunc", &ArrowObject::InstantiateDeerHeadFunc);
    t.Method("LevelCompleteFunc", &ArrowObject::LevelCompleteFunc);
    t.Method("LevelFailedFunc", &ArrowObject::LevelFailedFunc);
    t.Method("TaskCompletedPanelFunc", &ArrowObject::TaskCompletedPanelFunc);
});

constexpr int CharacterLayer = 13;
constexpr int BreakableLayer = 1;
constexpr int PlayerLayer = 11;

void ShowRenderers(GameObject& object, bool visible)
{
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(true))
        renderer->SetEnabled(visible);
}
}  // namespace

void ArrowObject::Start()
{
    GameObject* player = GameObject::FindWithTag("Player");
    // An object tagged "Player" without an FPSPlayer is passed over for the one found by name.
    if (!player || !player->GetComponent<FPSPlayer>()) player = GameObject::Find("FPS Player");
    if (player) FPSPlayerComponent = player->GetComponent<FPSPlayer>();
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        PlayModeInstance = manager->GetComponent<PlayMode>();
    myRigidbody = GetComponent<Rigidbody>();
    myBoxCol = GetComponent<BoxCollider>();
}

void ArrowObject::ReleaseArrow(float addedDamage)
{
    // Looked up here as well, since an arrow may be released before its Start has run.
    if (!myBoxCol) myBoxCol = GetComponent<BoxCollider>();
    if (!myRigidbody) myRigidbody = GetComponent<Rigidbody>();
    // The size is taken once, before the first strike. Stick doubles x and y, so measuring again
    // on a reused arrow would make the box grow with every flight.
    if (myBoxCol && !colSizeKnown) {
        initialColSize = myBoxCol->size;
        colSizeKnown = true;
    }
    hit = falling = false;
    // Otherwise the first sweep would run from where the last flight ended to the bow and could
    // strike things in between.
    lastPositionKnown = false;
    // Undoes the pair that Stick set to ignore each other; it needs the old hitCol, so that is
    // cleared afterwards.
    if (myBoxCol && hitCol) Physics::IgnoreCollision(myBoxCol.get(), hitCol.get(), false);
    hitCol = nullptr;
    gameObject()->tag = "Untagged";
    damageAddAmt = addedDamage;
    startTime = Time::time;
    if (myBoxCol) {
        myBoxCol->size = initialColSize;
        myBoxCol->isTrigger = true;
        myBoxCol->SetEnabled(true);
    }
    if (myRigidbody) myRigidbody->isKinematic = false;
    ShowRenderers(*gameObject(), visibleDelay <= 0.0f);
}

void ArrowObject::PickUpItem(GameObject* user)
{
    // Only a spent arrow is taken; one in flight is not the player's to catch.
    if (!gameObject()->CompareTag("Usable") || (!hit && !falling)) return;
    if (!user && FPSPlayerComponent) user = FPSPlayerComponent->gameObject();
    if (!user) return;
    // The quiver may sit on a bow that is not in hand (the sword is): look at inactive ones too.
    for (ArrowPool* quiver : user->GetComponentsInChildren<ArrowPool>(true))
        if (quiver->Collect(gameObject())) return;
}

void ArrowObject::Update()
{
    if (hit)
        WhileStuck();
    else
        Fly();
}

void ArrowObject::Fly()
{
    if (visibleDelay > 0.0f && Time::time - startTime >= visibleDelay) ShowRenderers(*gameObject(), true);
    const Vector3 here = transform()->position();
    // Sweeps the stretch covered since the last frame. At 60 m/s and 20 frames a second that is 3
    // m, far more than the 0.4 m look-ahead of the default values.
    if (lastPositionKnown) {
        const Vector3 travel = here - lastPosition;
        const float distance = travel.magnitude();
        if (distance > 1e-3f && StrikeAlong(lastPosition, travel / distance, distance)) return;
    }
    lastPosition = here;
    lastPositionKnown = true;
    // The look-ahead grows with velFactor: with hitCheckDist 0.4 it is 0.4 m at factor 0 and 1.6 m
    // at factor 1.
    if (StrikeAlong(here, transform()->forward(), hitCheckDist + hitCheckDist * 3.0f * velFactor)) return;
    if (falling || !myRigidbody) return;
    // The arrow turns to follow its velocity, so it dips along its arc; near zero speed there is
    // no usable direction.
    const Vector3 velocity = myRigidbody->velocity;
    if (velocity.magnitude() > 0.01f) transform()->LookAt(transform()->position() + velocity);
}

bool ArrowObject::StrikeAlong(Vector3 origin, Vector3 direction, float length)
{
    // Nearest first, past what the arrow ignores (another arrow stuck in a target, the player), so
    // a second arrow at the same spot still strikes what the first one is stuck in.
    for (const RaycastHit& found :
        Physics::RaycastAll(origin, direction, length, rayMask, QueryTriggerInteraction::Ignore)) {
        if (Ignores(*found.collider)) continue;
        arrowRayHit = found;
        HitTarget();
        return hit;
    }
    return false;
}

void ArrowObject::WhileStuck()
{
    // Counted from the strike even for an arrow that has dropped: one that falls after 12 seconds
    // still goes at 30. It is detached first, because the follow object is destroyed with its
    // children.
    if (Time::time - hitTime >= waitDuration) {
        // Back to the quiver; the follow object it hung on goes a second later on its own.
        transform()->SetParent(nullptr, true);
        gameObject()->SetActive(false);
        return;
    }
    Collider* host = hitCol.get();
    // A dropped arrow no longer depends on a host, so the steps below run only once.
    if (falling || (host && host->isActiveAndEnabled())) return;
    // What held it is gone or switched off: it drops, to be picked up where it lands.
    transform()->SetParent(nullptr, true);
    if (myRigidbody) myRigidbody->isKinematic = false;
    if (myBoxCol) {
        myBoxCol->isTrigger = false;
        myBoxCol->SetEnabled(true);
    }
    gameObject()->tag = "Usable";
    falling = true;
}

bool ArrowObject::Ignores(const Collider& struck) const
{
    // A stuck arrow ignores everything, which keeps one flight to one strike even if HitTarget is
    // called again.
    if (hit) return true;
    GameObject* owner = struck.gameObject();
    // The player is recognised by the component's own object, or by a capsule on the player's
    // layer when the collider sits on another object.
    const bool playerCapsule = (FPSPlayerComponent && owner == FPSPlayerComponent->gameObject())
        || (owner->layer == PlayerLayer && dynamic_cast<const CapsuleCollider*>(&struck));
    return playerCapsule || owner->GetComponent<ArrowObject>() != nullptr;
}

void ArrowObject::HitTarget()
{
    Collider* struck = arrowRayHit.collider;
    if (!struck || Ignores(*struck)) return;
    // The arrow is attached before any damage is dealt, so that a character killed by this hit
    // already has it among its arrows.
    Stick(*struck);
    GameObject& target = *struck->gameObject();
    if (target.layer == CharacterLayer) {
        StrikeCharacter(target);
    } else if (target.layer == BreakableLayer) {
        // Breakables (a gate's lock) answer by name: the arrow need not know what it broke.
        target.SendMessageUpwards("ApplyBreakableDamage", damage + damageAddAmt);
        UpdateHitMarker();
    } else if (target.layer == 0) {
        if (target.CompareTag("DeerHead"))
            TargetHit(target);
        else if (target.name == "TargetMissed")
            TargetMissed();
    } else {
        Debug::Log(target.name);
    }
    // Starts the clock that WhileStuck reads; hit then turns Update from flying to being stuck. It
    // is set last because Ignores, called above, would reject the strike if it were already true.
    hitTime = Time::time;
    hit = true;
}

void ArrowObject::Stick(Collider& struck)
{
    hitCol = &struck;
    gameObject()->tag = "Usable";
    if (myRigidbody) {
        myRigidbody->isKinematic = true;
        myRigidbody->velocity = Vector3::zero();
    }
    if (myBoxCol) {
        // Grown and solid, so the use action's ray finds it to pick it up; it never pushes its host.
        myBoxCol->size = {initialColSize.x * 2.0f, initialColSize.y * 2.0f, initialColSize.z};
        myBoxCol->isTrigger = false;
        Physics::IgnoreCollision(myBoxCol.get(), &struck);
    }
    transform()->SetPosition(arrowRayHit.point);
    Transform* host = struck.transform();
    Rigidbody* body = struck.GetComponent<Rigidbody>();
    // Looks no higher than the direct parent, so a body further up the hierarchy gets no push.
    if (!body && host->parent()) body = host->parent()->gameObject()->GetComponent<Rigidbody>();
    if (body) body->AddForce(transform()->forward() * force, ForceMode::Impulse);
    // The arrow rides on what it struck (a walking soldier, a falling target), and a character
    // that dies finds the arrows in it to let them drop.
    GameObject* follow = GameObject::Create("Arrow Follow");
    follow->transform()->SetPositionAndRotation(arrowRayHit.point, host->rotation());
    follow->transform()->SetParent(host, true);
    transform()->SetParent(follow->transform(), true);
    emptyObject = follow;
    // One second longer than the arrow's own stay, 31 against 30 by default, so WhileStuck can
    // detach the arrow before its carrier is destroyed.
    Object::Destroy(follow, waitDuration + 1.0f);
}

void ArrowObject::StrikeCharacter(GameObject& struck)
{
    const float total = damage + damageAddAmt;
    const Vector3 direction = transform()->forward();
    // The two lookups are independent: an object that carries both components receives both calls.
    if (auto* health = struck.GetComponent<CharacterDamage>()) {
        health->ApplyDamage(total, direction, AttackerPosition(), transform(), true, false, nullptr, 0.0f);
        UpdateHitMarker();
    }
    if (auto* part = struck.GetComponent<LocationDamage>()) {
        part->ApplyDamage(total, direction, AttackerPosition(), transform(), true, false);
        UpdateHitMarker();
    }
    Debug::Log(struck.name);
    const Vector3 origin = struck.transform()->position();
    // Draws the arrow in to 0.15 from the struck object's origin, on the side it hit. With the
    // origin at (0, 1, 0) and a hit at (0, 1, 0.5) it ends at (0, 1, 0.15).
    transform()->SetPosition(origin + (arrowRayHit.point - origin).normalized() * 0.15f);
}

void ArrowObject::TargetHit(GameObject& target)
{
    PlayMode* mission = PlayModeInstance.get();
    if (!mission) return;
    // Hits and misses share this counter, so it holds the shots used. Arrows that strike neither a
    // target nor the miss zone are not counted.
    mission->TargetShotCounter += 1;
    mission->TargetShotCounterTextFunc();
    // Outside a training session the shot is still counted, but it gives no points and the target
    // stays up.
    if (mission->CanFireInTraingingSession) {
        // The animator would go on driving the pose, so it is stopped before the body is freed to
        // topple.
        if (auto* anim = target.GetComponent<Animator>()) anim->SetEnabled(false);
        if (auto* body = target.GetComponent<Rigidbody>()) {
            body->constraints = RigidbodyConstraints::None;
            body->useGravity = true;
            body->AddTorque(transform()->right() * 50.0f * 2000.0f);
        }
        // A falling target cannot be struck again. Once the collider holding this arrow is off,
        // WhileStuck also detaches the arrow on a later frame, before the target is destroyed.
        if (auto* box = target.GetComponent<Collider>()) box->SetEnabled(false);
        mission->PointsOnTargetShotCounter += 100;
        // The next target appears at 1.4 seconds, just before this one goes at 1.5. None follows
        // the winning hit: at 900 points another 100 makes 1000, which is not below the limit.
        if (mission->PointsOnTargetShotCounter < PointsToWin)
            Invoke(&ArrowObject::InstantiateDeerHeadFunc, 1.4f);
        Object::Destroy(&target, 1.5f);
        ShowPoints("100");
        GameObject* second = mission->TrainingSecondPhase.get();
        // Reached with the fifth hit, at 500 points. The activeSelf test keeps later hits from
        // hiding the points pop-up again while the second phase is on.
        if (mission->PointsOnTargetShotCounter >= 500 && second && !second->activeSelf()) {
            if (mission->Pointsbg) mission->Pointsbg->SetActive(false);
            second->SetActive(true);
        }
    }
    mission->PointsOnTargetShotTextFunc();
    if (mission->PointsOnTargetShotCounter >= PointsToWin)
        Debug::Log(std::to_string(mission->PointsOnTargetShotCounter));
    ScheduleEnd();
}

void ArrowObject::TargetMissed()
{
    PlayMode* mission = PlayModeInstance.get();
    if (!mission) return;
    mission->TargetShotCounter += 1;
    mission->TargetShotCounterTextFunc();
    mission->PointsOnTargetShotTextFunc();
    ShowPoints(" TargetMissed ");
    ScheduleEnd();
}

void ArrowObject::ShowPoints(const char* text) const
{
    // PlayModeInstance is not tested here or in ScheduleEnd; TargetHit and TargetMissed return
    // early without it.
    GameObject* popup = PlayModeInstance->Pointsbg.get();
    if (!popup) return;
    // Off and on again restarts the pop-up's animation.
    popup->SetActive(false);
    popup->SetActive(true);
    if (popup->transform()->childCount() == 0) return;
    if (auto* label = popup->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
        label->SetText(text);
}

void ArrowObject::ScheduleEnd()
{
    PlayMode& mission = *PlayModeInstance;
    // Winning is tested first, so a fifteenth shot that brings the score to 1000 completes the
    // level. Ten hits are needed, which leaves room for five misses.
    if (mission.PointsOnTargetShotCounter >= PointsToWin)
        Invoke(&ArrowObject::LevelCompleteFunc, 1.0f);
    else if (mission.TargetShotCounter >= ShotsAllowed)
        Invoke(&ArrowObject::LevelFailedFunc, 1.0f);
}

void ArrowObject::InstantiateDeerHeadFunc()
{
    if (!PlayModeInstance || !PlayModeInstance->DeerHeadTemplate) return;
    const GameObject* original = PlayModeInstance->DeerHeadTemplate.get();
    GameObject* head = Object::Instantiate(original, DeerHeadPosition, Quaternion::Euler(DeerHeadEuler));
    if (auto* anim = head->GetComponent<Animator>()) {
        anim->SetEnabled(true);
        const Animator* model = original->GetComponent<Animator>();
        // Based on the template's speed and not on the last target's, so the increase does not add
        // up: a template at 1.0 gives 1.13 for each copy.
        anim->speed = (model ? model->speed : anim->speed) + 0.13f;
    }
    if (auto* body = head->GetComponent<Rigidbody>()) {
        // The opposite of what TargetHit does to a struck target: the new one hangs in place until
        // it is hit.
        body->constraints = RigidbodyConstraints::FreezeRotation;
        body->useGravity = false;
    }
}

void ArrowObject::LevelCompleteFunc()
{
    if (!PlayModeInstance) return;
    // The task panel is closed first so that it does not stay open over the end of the level.
    if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(false);
    PlayModeInstance->LevelCompleteFunc();
}

void ArrowObject::LevelFailedFunc()
{
    if (PlayModeInstance) PlayModeInstance->LevelFailedFunc();
}

void ArrowObject::TaskCompletedPanelFunc()
{
    if (PlayModeInstance && PlayModeInstance->CompleteTaskPanel)
        PlayModeInstance->CompleteTaskPanel->SetActive(true);
}

void ArrowObject::UpdateHitMarker() const
{
    if (FPSPlayerComponent && FPSPlayerComponent->hitMarker) FPSPlayerComponent->hitMarker->UpdateHitMarker();
}

Vector3 ArrowObject::AttackerPosition() const
{
    // Damage is reported as coming from the player's camera; without a player the arrow's own
    // position stands in.
    if (!FPSPlayerComponent) return transform()->position();
    return FPSPlayerComponent->mainCamTransform()->position();
}
