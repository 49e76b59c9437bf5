// One weapon of the player's inventory (the bow, the sword): whether the player owns it and
// how much ammunition it holds. The inventory (PlayerWeapons) switches between them.
#pragma once
#include "platform/core/Component.h"

class WeaponBehavior : public Component {
public:
    bool haveWeapon = false;  // owned: the switch may select it
    int ammo = 0;
    int maxAmmo = 0;
};
