// The health of a non-player character (soldier, archer, deer, villager, prisoner), on its root
// object: every blow to it arrives here. A hit tells the character's behaviour it was hurt; a
// death pays coins, counts hunted deer, fails the mission when the beaten prisoner dies, tests
// whether the level's kill target is reached, and lays the body down (a dead body in its place,
// or the character falling under physics).
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/ListenerList.h"

class Collider;
class DeerController;
class FPSPlayer;
class FPSRigidBodyWalker;
class OpponentController;
class PathFollower;
class PlayMode;
class PlayerWeapons;
class Rigidbody;
class Transform;
class VillagerController;

class CharacterDamage final : public Component {
public:
    // The character's kind: the first one set counts.
    bool IsOpponent = true, IsDeer = false, IsVillager = false;
    Ref<OpponentController> OpponentControllerComponent;
    Ref<DeerController> DeerControllerComponent;
    Ref<VillagerController> VillagerControllerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;            // the player's weapons, and through them the player
    Ref<FPSRigidBodyWalker> FPSRigidBodyWalkerComponent;  // its capsule never bumps into a fallen body
    Ref<PlayMode> PlayModeInstance;                       // found when enabled
    Ref<PathFollower> PathFollowerComponent;              // the character's own, found when enabled

    float hitPoints = 100.0f;
    float initialHitPoints = 100.0f;
    std::vector<Ref<Rigidbody>> bodies;  // more than one: the character falls as a ragdoll
    ListenerList<> onDie;
    Vector3 attackerPos2, attackDir2;  // the latest blow, for the push given to the body
    bool explosionCheck = false;
    bool sloMoBackstab = true;
    float sloMoBackstabTime = 0.9f;
    float sloMoDeathChance = 0.0f;
    float sloMoDeathTime = 0.9f;
    float bodyStayTime = 15.0f;

    // How the body goes down.
    float attackForce = 2.75f;
    Vector3 gunItemRotation {0.0f, 180.0f, 180.0f};
    float gunStayTime = -1.0f;  // the dropped weapon stays for good when negative
    int raymask = 1 << 13;
    std::string dieSound;
    Ref<GameObject> deadReplacement;  // the dead body put in the character's place
    bool removeBody = false;          // a body-removal timer on the object waits for the death
    bool notParent = false;           // the character's parent goes with it
    Ref<GameObject> gunItem;          // the weapon dropped at death, made from this
    Ref<GameObject> gunObj;           // the weapon held, hidden at death
    bool ragdollActive = false, ragdollState = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    // The one way in for damage. attacker is not consulted; hitBody and bodyForce push a ragdoll.
    void ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Transform* attacker, bool isPlayer,
        bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0.0f);
    // The delayed completion a kill scheduled.
    void LevelCompleteFunc();
    // The two ways a death is shown: a dead body in the character's place, or a ragdoll.
    void Die();
    void RagDollDie(Rigidbody* hitBody, float bodyForce);

    FPSPlayer* Player() const;

private:
    enum class Kind { None, Opponent, Deer, Villager };
    Kind KindOf() const;
    bool HoldsMeleeWeapon() const;
    void HurtReaction(float damage);
    void Death(bool isPlayer, Rigidbody* hitBody, float bodyForce);
    void SettleAccounts();
    void TestCompletion();
    void ReleaseStuckArrows();
    void ReplaceWithDeadBody();
    void DropWeapon();
    void SwitchToRagdoll();
    const std::vector<Ref<Collider>>* Parts() const;
    void SettleStuckArrows();
    bool HasFooting() const;
    void PlayDeathSound() const;
    void WarnMissingController() const;

    Ref<Rigidbody> ragdollHitBody;
    float ragdollForce = 0.0f;
    float completionDue = -1.0f;  // game time of a completion this death scheduled
    Ref<GameObject> droppedWeapon;
    std::vector<Ref<Collider>> settledArrows;  // arrows in the fallen body that no longer meet it
};
