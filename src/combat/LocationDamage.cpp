/*
 * Passes a blow on one body part to the character's CharacterDamage, together with the part's
 * rigidbody and push. The player's damage is scaled first, and the health left afterwards decides
 * whether the head-shot sound and slow motion follow.
 */
#include "combat/LocationDamage.h"

#include "characters/OpponentController.h"
#include "combat/CharacterDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<LocationDamage> registration("LocationDamage", [](TypeBuilder<LocationDamage>& t) {
    t.Field("CharacterDamageComponent", &LocationDamage::CharacterDamageComponent);
    t.Field("OpponentControllerComponent", &LocationDamage::OpponentControllerComponent);
    t.Field("FPSPlayerComponent", &LocationDamage::FPSPlayerComponent);
    t.Field("damageMultiplier", &LocationDamage::damageMultiplier);
    t.Field("damageForce", &LocationDamage::damageForce);
    t.Field("headShot", &LocationDamage::headShot);
    t.Field("sloMoKillChance", &LocationDamage::sloMoKillChance);
    t.Field("sloMoTime", &LocationDamage::sloMoTime);
});

// A head shot is heard only from close by.
constexpr float HeadShotRange = 15.0f;
}  // namespace

void LocationDamage::OnEnable()
{
    // Lets a part that is enabled again sound once more.
    headShotState = false;
    thisRigidBody = GetComponent<Rigidbody>();
}

void LocationDamage::ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Transform* attacker,
    bool isPlayer, bool isExplosion)
{
    CharacterDamage* character = CharacterDamageComponent.get();
    if (!character) {
        Debug::Log(
            "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script "
            "component, please set reference in inspector.");
        return;
    }
    if (!isPlayer) {
        character->ApplyDamage(
            damage, attackDir, attackerPos, attacker, false, isExplosion, thisRigidBody.get(), damageForce);
        return;
    }
    // The scaling here comes before the blade multiplier in CharacterDamage: a blow of 2 on a part
    // counting 1.5 arrives as 3, and if 3 would not kill, a blade makes it 96.
    character->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, true, isExplosion,
        thisRigidBody.get(), damageForce);
    const bool close = Vector3::Distance(transform()->position(), attackerPos) < HeadShotRange;
    // hitPoints is read after the blow has landed, so the killing blow itself passes. These tests
    // guard the slow motion as well, so a part without a sound does not slow the world either.
    if (headShot.empty() || headShotState || character->hitPoints > 0.0f || !close || isExplosion) return;
    AudioSource::PlayClipAtPoint(
        headShot, transform()->position(), PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f, 1.0f, 1.0f, 500.0f);
    if (sloMoKillChance >= Random::value() && FPSPlayerComponent)
        FPSPlayerComponent->ActivateBulletTime(sloMoTime);
    // Set whether or not time was slowed, so further hits on the dead body stay silent.
    headShotState = true;
}
