#include "platform/kit/WeaponBehavior.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<WeaponBehavior> registration("WeaponBehavior", [](TypeBuilder<WeaponBehavior>& t) {
    t.Field("haveWeapon", &WeaponBehavior::haveWeapon);
    t.Field("ammo", &WeaponBehavior::ammo);
    t.Field("maxAmmo", &WeaponBehavior::maxAmmo);
});
}  // namespace
