// A body part of a non-player character (a head, a limb): blows that strike it are handed to the
// character's health, the player's multiplied by how much this part counts, and a player's kill
// through it may play a head-shot sound and slow the world for a moment.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class CharacterDamage;
class FPSPlayer;
class OpponentController;
class Rigidbody;
class Transform;

class LocationDamage final : public Component {
public:
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<OpponentController> OpponentControllerComponent;  // set on a soldier's parts
    Ref<FPSPlayer> FPSPlayerComponent;
    float damageMultiplier = 1.0f;  // for the player's blows
    float damageForce = 2.75f;      // the push on a ragdoll when this part takes the killing blow
    std::string headShot;           // a kill sound, played once at most
    bool headShotState = false;
    float sloMoKillChance = 0.0f;
    float sloMoTime = 0.9f;
    Ref<Rigidbody> thisRigidBody;

    void OnEnable() override;

    void ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Transform* attacker, bool isPlayer,
        bool isExplosion);

    Transform* myTransform() const { return transform(); }
};
