// An enemy archer's arrow: steered at the player's or a villager's hit-point marker, or flying
// free under physics; it sticks in what it strikes, bleeds a body and hurts its target.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class FPSPlayer;
class Transform;
class VillagerController;

class Arrow final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerInstance;
    Ref<VillagerController> VillagerControllerInstance;  // the villager a shot is aimed at
    bool Hitted = false;                                 // steered at the player's marker
    bool VillagerHitted = false;                         // steered at the villager's marker
    bool ArrowStop = false;                              // no longer steered
    float ArrowSpeed = 300.0f;                           // metres per second while steered
    Vector3 arrowRayHit;  // where the archer's aiming ray struck, for a shot under physics
    float DamageToPlayer = 50.0f;
    float DamageToVillager = 30.0f;
    Ref<GameObject> BloodParticle;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    GameObject* Target() const;
    Vector3 StruckPoint() const;
    // Leaves the arrow fixed in what it struck, under a pivot at point.
    void StickIn(Transform& struck, Vector3 point);
    void Bleed(Transform& struck, Vector3 point) const;
};
