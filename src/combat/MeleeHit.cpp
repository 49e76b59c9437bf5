/*
 * Turns a weapon's stroke into damage through a hook that Install places in WeaponBehavior. Strike
 * looks on the struck object for the character's health or for a body part, requires a running
 * OpponentController, and updates the hit marker after each blow it deals.
 */
#include "combat/MeleeHit.h"

#include "characters/OpponentController.h"
#include "combat/CharacterDamage.h"
#include "combat/LocationDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/HitMarker.h"
#include "platform/kit/WeaponBehavior.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"

namespace {
void UpdateHitMarker(WeaponBehavior& weapon)
{
    GameObject* player = weapon.playerObj.get();
    FPSPlayer* fps = player ? player->GetComponent<FPSPlayer>() : nullptr;
    if (fps && fps->hitMarker) fps->hitMarker->UpdateHitMarker();
}

bool Running(const OpponentController* soldier) { return soldier && soldier->enabled(); }
}  // namespace

void MeleeHit::Install()
{
    // A handler already in place is kept, which also makes repeated calls harmless.
    if (!WeaponBehavior::characterHit) WeaponBehavior::characterHit = &MeleeHit::Strike;
}

void MeleeHit::Strike(WeaponBehavior& weapon, const RaycastHit& hit, Vector3 direction)
{
    if (!hit.collider) return;
    GameObject& struck = *hit.collider->gameObject();
    const Vector3 eyes = weapon.mainCamTransform()->position();
    auto* health = struck.GetComponent<CharacterDamage>();
    if (health && Running(struck.GetComponent<OpponentController>())) {
        // The damage goes in unscaled, as CharacterDamage applies the blade multiplier itself.
        health->ApplyDamage(
            weapon.damageAmt, direction, eyes, weapon.myTransform(), true, false, nullptr, 0.0f);
        UpdateHitMarker(weapon);
    }
    auto* part = struck.GetComponent<LocationDamage>();
    // A part has no controller of its own to look up, so the one it refers to is asked.
    if (part && Running(part->OpponentControllerComponent.get())) {
        part->ApplyDamage(weapon.damageAmt, direction, eyes, weapon.myTransform(), true, false);
        UpdateHitMarker(weapon);
    }
}
