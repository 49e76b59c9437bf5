/*
 * Deals a fallen character all his remaining hit points as one ordinary blow.
 */
#include "characters/FallOutOfWorld.h"

#include "combat/CharacterDamage.h"
#include "platform/core/Transform.h"
#include "player/FPSRigidBodyWalker.h"

bool FallOutOfWorld::Claim(CharacterDamage* health, const Transform& feet)
{
    // Someone already dead is turned away, so repeated calls do not strike him again.
    if (!health || health->hitPoints <= 0.0f) return false;
    FPSRigidBodyWalker* walker = health->FPSRigidBodyWalkerComponent.get();
    if (!walker || !walker->BelowTheWorld(feet.position())) return false;
    health->ApplyDamage(health->hitPoints, Vector3::zero(), feet.position(), nullptr, false, false);
    return true;
}
