/*
 * Deals a blow whenever the sword's trigger meets a tagged collider: the player is hurt through
 * FPSPlayer, a prisoner through the CharacterDamage on its root object.
 */
#include "combat/SwordFight.h"

#include "combat/CharacterDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<SwordFight> registration("SwordFight", [](TypeBuilder<SwordFight>& t) {
    t.Field("FPSPlayerInstance", &SwordFight::FPSPlayerInstance);
    t.Field("DamageToPlayer", &SwordFight::DamageToPlayer);
});
}  // namespace

void SwordFight::Start()
{
    // If no such object is found, the sword passes through the player without harm but still
    // strikes prisoners.
    if (GameObject* player = GameObject::Find("FPS Player"))
        FPSPlayerInstance = player->GetComponent<FPSPlayer>();
}

// No cooldown: each entry of a tagged collider is a full blow.
void SwordFight::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag("PlayerBody") || other.CompareTag("PlayerHeadForSword")) {
        if (FPSPlayerInstance) FPSPlayerInstance->ApplyDamage(DamageToPlayer, transform(), false);
        return;
    }
    if (!other.CompareTag("VillagerBody")) return;
    // The collider may sit on a limb, while the tag and the health are looked for on the topmost
    // object.
    GameObject* root = other.transform()->root()->gameObject();
    if (!root->CompareTag("MazloomVillager")) return;
    auto* prisoner = root->GetComponent<CharacterDamage>();
    // The dead are not struck again.
    if (!prisoner || prisoner->hitPoints <= 0.0f) return;
    // Passing false for isPlayer keeps a prisoner's death from triggering the death slow motion.
    prisoner->ApplyDamage(
        DamageToPlayer, Vector3::zero(), transform()->position(), transform(), false, false, nullptr, 0.0f);
}
