// The player's blade reaching the king's soldiers: the kit's weapon hands every stroke that
// strikes a character to this, which hurts it only while it is a soldier whose behaviour runs
// (deer, villagers and switched-off soldiers take nothing from a blade).
#pragma once
#include "platform/core/Vector3.h"

class WeaponBehavior;
struct RaycastHit;

class MeleeHit final {
public:
    // Hooks Strike into the kit's weapons; safe to repeat.
    static void Install();
    static void Strike(WeaponBehavior& weapon, const RaycastHit& hit, Vector3 direction);
};
