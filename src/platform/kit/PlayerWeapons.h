// The player's weapon inventory: the weapons by slot (the scene puts the bow in slot 8 and the
// sword in slot 9) and the one in hand. A switch lowers the held weapon, swaps it and raises the
// new one over a few tenths of a second of game time, so a switch asked for in the pause menu
// plays out once the game runs again.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/kit/WeaponBehavior.h"

class InputControl;

class PlayerWeapons final : public Component {
public:
    std::vector<Ref<WeaponBehavior>> weaponBehaviors;  // by slot; empty slots stay null
    int currentWeapon = 0;                             // the slot in hand
    float switchTime = 0.4f;                           // seconds to lower one weapon and raise the next
    float lowerDistance = 0.35f;                       // how far a weapon sinks out of view
    bool switching = false;                            // a weapon is going down or coming up
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    Ref<GameObject> mainCamObj;  // the eyes; the object above the inventory when unset
    Ref<InputControl> input;     // found above the inventory when unset

    void Start() override;
    void Update() override;

    // Start it with StartRoutine: the new weapon is in hand and raised once the routine ends. A
    // slot that is empty or not owned leaves the held weapon alone; of two quick switches the later
    // wins. The game has no off-hand throws; the two flags are kept so callers read as the kit's
    // other callers do.
    Routine SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    // Every weapon owned and full of ammunition.
    void GiveAllWeaponsAndAmmo();
    // The same, then the bow (slot 8) in hand; a button of the scene may call it.
    void WeaponsCurrentStatusFunc();

    // The switch the routine waits for; false when that slot cannot be taken.
    bool RequestWeapon(int index);
    WeaponBehavior* WeaponIn(int slot) const;

private:
    void ReadSelectControls();
    int NextOwned(int from, int step) const;
    void ShowOnly(int index);
    void PlaceLowered(int index);

    std::vector<Vector3> restPositions;  // by slot, where each weapon sits when raised
    int pendingWeapon = -1;
    float lowered = 0.0f;  // 0 raised .. 1 out of view, for the weapon shown
    unsigned switchSerial = 0;
};
