/*
 * Holds the weapon slots and swaps the one in hand by lowering it, changing over at the bottom and
 * raising the next. RequestWeapon only records what is wanted in pendingWeapon and switching;
 * Update carries it out over the following frames, with lowered going from 0 (at rest) to 1 (fully
 * down). RequestWeapon clears the weapons' raised flags, and Update sets the flag of the new one
 * when it is fully up. Start comes first, since it records the rest positions that the lowering is
 * measured from.
 */
#include "platform/kit/PlayerWeapons.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/InputControl.h"

namespace {
const TypeRegistration<PlayerWeapons> registration("PlayerWeapons", [](TypeBuilder<PlayerWeapons>& t) {
    t.Field("weaponBehaviors", &PlayerWeapons::weaponBehaviors);
    t.Field("currentWeapon", &PlayerWeapons::currentWeapon);
    t.Field("switchTime", &PlayerWeapons::switchTime);
    t.Field("lowerDistance", &PlayerWeapons::lowerDistance);
    t.Field("mainCamObj", &PlayerWeapons::mainCamObj);
    t.Field("input", &PlayerWeapons::input);
    t.Method("GiveAllWeaponsAndAmmo", &PlayerWeapons::GiveAllWeaponsAndAmmo);
    t.Method("WeaponsCurrentStatusFunc", &PlayerWeapons::WeaponsCurrentStatusFunc);
});

// The bow's slot, which the status button selects.
constexpr int BowSlot = 8;
}  // namespace

void PlayerWeapons::Start()
{
    if (!input) input = GetComponentInParent<InputControl>();
    if (!mainCamObj && transform()->parent()) mainCamObj = transform()->parent()->gameObject();
    // Matched to weaponBehaviors by index, so an empty slot keeps a zero entry.
    restPositions.assign(weaponBehaviors.size(), Vector3::zero());
    for (size_t i = 0; i < weaponBehaviors.size(); ++i) {
        WeaponBehavior* weapon = weaponBehaviors[i].get();
        if (!weapon) continue;
        restPositions[i] = weapon->transform()->localPosition();
        // A weapon that already has its own references keeps them; only unset ones are filled in.
        if (!weapon->mainCamObj) weapon->mainCamObj = mainCamObj;
        if (!weapon->playerObj && input) weapon->playerObj = input->gameObject();
        if (!weapon->input) weapon->input = input;
    }
    ShowOnly(currentWeapon);
    CurrentWeaponBehaviorComponent = WeaponIn(currentWeapon);
    if (CurrentWeaponBehaviorComponent) CurrentWeaponBehaviorComponent->raised = true;
}

WeaponBehavior* PlayerWeapons::WeaponIn(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(weaponBehaviors.size())) return nullptr;
    return weaponBehaviors[static_cast<size_t>(slot)].get();
}

// False means the slot is out of range, empty or not owned, and nothing changes. Asking again for
// the weapon already up succeeds without a swap. Asking during a swap only changes the target, so
// going back to the weapon still in hand raises it from wherever it has got to.
bool PlayerWeapons::RequestWeapon(int index)
{
    WeaponBehavior* next = WeaponIn(index);
    if (!next || !next->haveWeapon) return false;
    // Lets a SelectWeapon that waits on an earlier request see that it has been replaced and stop
    // waiting.
    ++switchSerial;
    if (!switching && index == currentWeapon && next->raised) return true;
    pendingWeapon = index;
    switching = true;
    for (const Ref<WeaponBehavior>& weapon : weaponBehaviors)
        if (weapon) weapon->raised = false;
    return true;
}

Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow)
{
    if (!RequestWeapon(index)) co_return;
    // The routine may belong to another component (the pause menu's), so across its waits this
    // inventory is reached only through a reference that reads null once it is gone.
    Ref<PlayerWeapons> self(this);
    // Read after RequestWeapon has raised it, so it stands for this very request.
    const unsigned serial = switchSerial;
    // Named rather than a temporary in the co_await: the compiler mishandles the latter.
    WaitUntil done {[self, serial] { return !self || self->switchSerial != serial || !self->switching; }};
    co_await std::move(done);
}

void PlayerWeapons::Update()
{
    ReadSelectControls();
    if (!switching) return;
    // Each half of the swap takes half of switchTime: at 0.6 seconds and a 0.03 second frame the
    // step is 0.1, about ten frames down and ten up. A switchTime of zero or less does each half
    // in one frame.
    const float step = switchTime > 0.0f ? Time::deltaTime / (switchTime * 0.5f) : 1.0f;
    if (pendingWeapon != currentWeapon) {
        lowered = Mathf::Min(lowered + step, 1.0f);
        PlaceLowered(currentWeapon);
        if (lowered < 1.0f) return;
        currentWeapon = pendingWeapon;
        CurrentWeaponBehaviorComponent = WeaponIn(currentWeapon);
        ShowOnly(currentWeapon);
        // The new weapon has to be put down in the frame it appears, or it would show at its rest
        // position before rising.
        PlaceLowered(currentWeapon);
        return;
    }
    lowered = Mathf::Max(lowered - step, 0.0f);
    PlaceLowered(currentWeapon);
    if (lowered > 0.0f) return;
    switching = false;
    pendingWeapon = -1;
    if (WeaponBehavior* held = WeaponIn(currentWeapon)) held->raised = true;
}

void PlayerWeapons::ReadSelectControls()
{
    // While game time stands still, presses do not change weapons.
    if (!input || Time::deltaTime <= 0.0f) return;
    input->Poll();
    // During a swap, next and previous count from the weapon being fetched, so quick presses walk
    // on through the slots.
    const int from = switching ? pendingWeapon : currentWeapon;
    if (input->selectNextPress) RequestWeapon(NextOwned(from, 1));
    if (input->selectPreviousPress) RequestWeapon(NextOwned(from, -1));
    for (int slot = 0; slot < 10; ++slot)
        if (input->selectWeaponPress[slot]) RequestWeapon(slot);
}

int PlayerWeapons::NextOwned(int from, int step) const
{
    const int count = static_cast<int>(weaponBehaviors.size());
    for (int i = 1; i <= count; ++i) {
        // Adding count brings a negative remainder back into range: with 10 slots, stepping -1
        // from 0 gives -1 and then 9. With no slots the loop never runs, so nothing is divided by
        // zero.
        int slot = ((from + step * i) % count + count) % count;
        WeaponBehavior* weapon = WeaponIn(slot);
        if (weapon && weapon->haveWeapon) return slot;
    }
    return from;
}

void PlayerWeapons::PlaceLowered(int index)
{
    WeaponBehavior* weapon = WeaponIn(index);
    // A weapon on the inventory's own object is left alone, since moving it would move the
    // inventory too.
    if (!weapon || weapon->gameObject() == gameObject()) return;
    Vector3 rest = restPositions.size() > static_cast<size_t>(index)
        ? restPositions[static_cast<size_t>(index)]
        : weapon->transform()->localPosition();
    // Eased so the weapon drops out of view quickly and settles gently when it comes up.
    float t = lowered * lowered * (3.0f - 2.0f * lowered);
    // The eased share of lowerDistance: lowered at 0.25 gives 0.0625 * 2.5, about 0.16, while 0,
    // 0.5 and 1 stay as they are.
    weapon->transform()->SetLocalPosition(rest - Vector3(0.0f, lowerDistance * t, 0.0f));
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

void PlayerWeapons::WeaponsCurrentStatusFunc()
{
    // Must come first, because RequestWeapon refuses a weapon that is not owned.
    GiveAllWeaponsAndAmmo();
    StartRoutine(SelectWeapon(BowSlot, false, false));
}
