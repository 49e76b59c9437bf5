// The player's weapon inventory: the weapons by slot and the one in hand. A switch lowers the
// held weapon, swaps it and raises the new one over a few frames, so it is a routine.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/WeaponBehavior.h"

class PlayerWeapons final : public Component {
public:
    std::vector<Ref<WeaponBehavior>> weaponBehaviors;  // by slot; empty slots stay null
    int currentWeapon = 0;                             // the slot in hand
    int switchFrames = 3;                              // frames to lower, and again to raise

    // Start it with StartRoutine: the new weapon is in hand once the routine ends. A slot that
    // is empty or not owned leaves the held weapon alone; of two quick switches the later wins. The game has
    // no off-hand throws; the two flags are kept so callers read as the kit's other callers do.
    Routine SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    // Every weapon owned and full of ammunition.
    void GiveAllWeaponsAndAmmo();

private:
    WeaponBehavior* WeaponIn(int slot) const;
    void ShowOnly(int index);
};
