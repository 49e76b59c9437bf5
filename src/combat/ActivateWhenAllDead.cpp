/*
 * Polls a group of characters every frame and switches a list of objects on once the whole group
 * is beaten. Start looks up each character's damage component once and stores it by index, and
 * Update asks AllBeaten until it first holds, then schedules ActivateFunc after Delay seconds.
 */
#include "combat/ActivateWhenAllDead.h"

#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<ActivateWhenAllDead> registration(
    "ActivateWhenAllDead", [](TypeBuilder<ActivateWhenAllDead>& t) {
        t.Field("Watched", &ActivateWhenAllDead::Watched);
        t.Field("Activate", &ActivateWhenAllDead::Activate);
        t.Field("Delay", &ActivateWhenAllDead::Delay);
        t.Method("ActivateFunc", &ActivateWhenAllDead::ActivateFunc);
    });

}  // namespace

void ActivateWhenAllDead::Start()
{
    const std::string where = "ActivateWhenAllDead on '" + gameObject()->name + "': ";
    // An empty group would count as beaten at once and hand out the goal for nothing.
    if (Watched.empty()) Debug::LogWarning(where + "Watched is empty; nothing is ever switched on");
    health.clear();
    for (const Ref<GameObject>& character : Watched) {
        CharacterDamage* found = character ? character->GetComponent<CharacterDamage>() : nullptr;
        if (character && !found)
            Debug::LogWarning(where + "'" + character->name
                + "' has no CharacterDamage; it counts as standing until its object is gone");
        // Pushed even when null, so that health and Watched keep the same indices.
        health.emplace_back(found);
    }
}

void ActivateWhenAllDead::Update()
{
    if (fired || Watched.empty() || !AllBeaten()) return;
    // Set before the delayed call, so a later frame cannot schedule a second one.
    fired = true;
    Invoke(&ActivateWhenAllDead::ActivateFunc, Delay);
}

bool ActivateWhenAllDead::AllBeaten() const
{
    for (size_t i = 0; i < Watched.size(); ++i) {
        // An empty or destroyed reference counts as beaten, so a removed body does not block the
        // group.
        if (!Watched[i]) continue;
        const CharacterDamage* life = i < health.size() ? health[i].get() : nullptr;
        if (!life || life->hitPoints > 0.0f) return false;
    }
    return true;
}

void ActivateWhenAllDead::ActivateFunc()
{
    for (const Ref<GameObject>& object : Activate)
        if (object) object->SetActive(true);
}
