#include "platform/kit/PlayerWeapons.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<PlayerWeapons> registration("PlayerWeapons", [](TypeBuilder<PlayerWeapons>& t) {
    t.Field("weaponBehaviors", &PlayerWeapons::weaponBehaviors);
    t.Field("currentWeapon", &PlayerWeapons::currentWeapon);
    t.Field("switchFrames", &PlayerWeapons::switchFrames);
    t.Method("GiveAllWeaponsAndAmmo", &PlayerWeapons::GiveAllWeaponsAndAmmo);
});
}  // namespace

WeaponBehavior* PlayerWeapons::WeaponIn(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(weaponBehaviors.size())) return nullptr;
    return weaponBehaviors[static_cast<size_t>(slot)].get();
}

Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow)
{
    WeaponBehavior* next = WeaponIn(index);
    if (!next || !next->haveWeapon) co_return;
    // The routine may belong to another component (the pause menu's), so across its waits this
    // inventory is reached only through a reference that reads null once it is gone.
    const int frames = switchFrames;
    Ref<PlayerWeapons> self(this);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (!self) co_return;
    currentWeapon = index;
    ShowOnly(index);
    // The switch is over once the new weapon is raised.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

void PlayerWeapons::ShowOnly(int index)
{
    // Only the weapon in hand shows.
    for (size_t i = 0; i < weaponBehaviors.size(); ++i)
        if (WeaponBehavior* weapon = weaponBehaviors[i].get())
            if (weapon->gameObject() != gameObject())
                weapon->gameObject()->SetActive(static_cast<int>(i) == index);
}

void PlayerWeapons::GiveAllWeaponsAndAmmo()
{
    for (const Ref<WeaponBehavior>& slot : weaponBehaviors) {
        if (!slot) continue;
        slot->haveWeapon = true;
        slot->ammo = slot->maxAmmo;
    }
}
