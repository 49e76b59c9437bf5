/*
 * Moves an archer's arrow towards a marker on its target, or leaves it to physics when neither
 * target flag is set, and fixes it in what it strikes. Whoever shoots sets the flags and, for a
 * free shot, arrowRayHit. Player and villager bodies are met as triggers, which bleed and take
 * damage; solid obstacles arrive as collisions, where the arrow just sticks. Both ways end by
 * disabling the component, which also ends the steering in Update.
 */
#include "combat/Arrow.h"

#include "characters/VillagerController.h"
#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<Arrow> registration("Arrow", [](TypeBuilder<Arrow>& t) {
    t.Field("FPSPlayerInstance", &Arrow::FPSPlayerInstance);
    t.Field("VillagerControllerInstance", &Arrow::VillagerControllerInstance);
    t.Field("Hitted", &Arrow::Hitted);
    t.Field("VillagerHitted", &Arrow::VillagerHitted);
    t.Field("ArrowStop", &Arrow::ArrowStop);
    t.Field("ArrowSpeed", &Arrow::ArrowSpeed);
    t.Field("arrowRayHit", &Arrow::arrowRayHit);
    t.Field("DamageToPlayer", &Arrow::DamageToPlayer);
    t.Field("DamageToVillager", &Arrow::DamageToVillager);
    t.Field("BloodParticle", &Arrow::BloodParticle);
});
}  // namespace

void Arrow::Start()
{
    if (GameObject* player = GameObject::Find("FPS Player"))
        FPSPlayerInstance = player->GetComponent<FPSPlayer>();
}

GameObject* Arrow::Target() const
{
    // The player's flag wins when both are set; a missing controller or marker gives null, and
    // Update then leaves the arrow where it is.
    if (Hitted) return FPSPlayerInstance ? FPSPlayerInstance->HittedPointObject.get() : nullptr;
    if (VillagerHitted)
        return VillagerControllerInstance ? VillagerControllerInstance->HittedPointObject.get() : nullptr;
    return nullptr;
}

Vector3 Arrow::StruckPoint() const
{
    // Only an unsteered arrow uses the archer's ray point; a steered one sticks at its marker.
    if (ArrowStop && !Hitted && !VillagerHitted) return arrowRayHit;
    GameObject* target = Target();
    return target ? target->transform()->position() : transform()->position();
}

void Arrow::Update()
{
    if (ArrowStop) return;
    GameObject* target = Target();
    if (!target) return;
    // Re-aimed every frame, so the arrow follows a target that moves.
    const Vector3 goal = target->transform()->position();
    // MoveTowards never overshoots: at 300 m/s and a 0.02 s frame the step is up to 6 m, cut short
    // at the goal.
    transform()->SetPosition(
        Vector3::MoveTowards(transform()->position(), goal, ArrowSpeed * Time::deltaTime));
    // At the goal itself there is no direction left to look along.
    if (transform()->position() != goal) transform()->LookAt(goal);
}

void Arrow::OnTriggerEnter(Collider& other)
{
    const bool player = other.CompareTag("PlayerBody");
    if (!player && !other.CompareTag("VillagerBody")) return;
    // Read before ArrowStop is set, because StruckPoint tests that flag and could otherwise switch
    // to arrowRayHit.
    const Vector3 point = StruckPoint();
    ArrowStop = true;
    Debug::Log(other.gameObject()->name);
    StickIn(*other.transform(), point);
    Bleed(*other.transform(), point);
    if (player) {
        if (FPSPlayerInstance) FPSPlayerInstance->ApplyDamage(DamageToPlayer, transform(), false);
    } else if (auto* health = other.transform()->root()->gameObject()->GetComponent<CharacterDamage>()) {
        health->ApplyDamage(DamageToVillager, Vector3::zero(), transform()->position(), transform(), false,
            false, nullptr, 0.0f);
    }
    // One target per arrow: it neither steers nor strikes again.
    SetEnabled(false);
}

void Arrow::OnCollisionEnter(const Collision& collision)
{
    if (!collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    Debug::Log(other.name);
    if (other.CompareTag("Player")) {
        Object::Destroy(gameObject());
        return;
    }
    // Tested on the root, so any part of an opponent counts; the arrow stays enabled and can still
    // strike something else.
    if (other.transform()->root()->gameObject()->CompareTag("Opponent")) {
        Debug::Log("Ignor Opponent Arrow collion with other opponent");
        return;
    }
    StickIn(*other.transform(), arrowRayHit);
    SetEnabled(false);
}

void Arrow::StickIn(Transform& struck, Vector3 point)
{
    GameObject* pivot = GameObject::Create("Arrow Pivot");
    // The pivot takes the struck object's rotation before it is parented, and the arrow then keeps
    // its own world pose under it.
    pivot->transform()->SetPositionAndRotation(point, struck.rotation());
    pivot->transform()->SetParent(&struck, true);
    transform()->SetParent(pivot->transform(), true);
    // Without its collider and with a kinematic body, the arrow follows its parent instead of
    // being pushed by physics.
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
}

void Arrow::Bleed(Transform& struck, Vector3 point) const
{
    if (!BloodParticle) return;
    GameObject* blood = Object::Instantiate(BloodParticle.get(), point, Quaternion::identity());
    blood->transform()->SetParent(&struck, true);
}
