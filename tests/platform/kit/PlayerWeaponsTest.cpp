// The weapon inventory: a switch lowers, swaps and raises over a few tenths of a second, skips
// weapons not owned, the later of two quick switches wins, and the pause holds a switch.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/kit/PlayerWeapons.h"

namespace {

// Puts two weapons in slots 8 and 9 of a ten-slot inventory, leaves slots 0 to 7 empty, and starts
// every test with slot 8 in hand. Tests ask for a switch through a routine on a separate component
// or through the inventory's own calls, then run frames so that it can move on. The outcome is
// read back from the inventory's current slot and from the weapon objects themselves.
class PlayerWeaponsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject* rig = GameObject::Create("Player Weapons");
        inventory = rig->AddComponent<PlayerWeapons>();
        caller = GameObject::Create("ScriptManager")->AddComponent<Caller>();
        // The loop below writes by index without growing the list, so it must already reach slot
        // 9.
        inventory->weaponBehaviors.resize(10);
        for (int slot : {8, 9}) {
            auto* weapon
                = GameObject::Create("Weapon " + std::to_string(slot), rig)->AddComponent<WeaponBehavior>();
            weapon->haveWeapon = true;
            weapon->maxAmmo = 20;
            inventory->weaponBehaviors[static_cast<size_t>(slot)] = weapon;
        }
        inventory->currentWeapon = 8;
        Step();
    }

    // The routine runs on the pause menu's component, as the game starts it.
    struct Caller final : Component { };

    // Nothing here stops an earlier routine, so calls in quick succession leave the inventory to
    // settle which switch counts.
    void Switch(int slot) { caller->StartRoutine(inventory->SelectWeapon(slot, false, false)); }
    // A caller that goes on once the switch is over.
    static Routine SwitchThenMark(PlayerWeapons* weapons, int slot, bool* over)
    {
        // Waits for the whole nested routine, so the flag is set only after the switch has ended.
        // The flag must outlive this routine.
        co_await weapons->SelectWeapon(slot, false, false);
        *over = true;
    }
    WeaponBehavior* Weapon(int slot) const
    {
        return inventory->weaponBehaviors[static_cast<size_t>(slot)].get();
    }
    // Long enough for a whole switch at 60 frames a second.
    void RunSwitch() { RunFor(inventory->switchTime + 0.1f); }

    PlayerWeapons* inventory = nullptr;
    Caller* caller = nullptr;
};

TEST_F(PlayerWeaponsTest, SwitchLowersSwapsAndRaisesThenTheLaterOfTwoWins)
{
    // Taken before any switch, as the height that lowering must go below and that a later raise
    // must come back to.
    const Vector3 rest = Weapon(8)->transform()->localPosition();
    Switch(9);
    RunFor(inventory->switchTime * 0.3f);
    EXPECT_EQ(inventory->currentWeapon, 8) << "still lowering the bow";
    EXPECT_LT(Weapon(8)->transform()->localPosition().y, rest.y);
    EXPECT_TRUE(inventory->switching);
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 9);
    EXPECT_EQ(inventory->CurrentWeaponBehaviorComponent.get(), Weapon(9));
    EXPECT_TRUE(Weapon(9)->gameObject()->activeSelf());
    EXPECT_FALSE(Weapon(8)->gameObject()->activeSelf());
    EXPECT_TRUE(Weapon(9)->raised);
    EXPECT_FALSE(inventory->switching);

    Switch(8);
    Step();
    Switch(9);
    // The first request for 8 has had one frame; 9 and this one then arrive with no frame between
    // them, so 8 must win as the last request.
    Switch(8);
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 8);
    EXPECT_TRUE(Weapon(8)->gameObject()->activeSelf());
    EXPECT_NEAR(Weapon(8)->transform()->localPosition().y, rest.y, 1e-5f) << "back where it is held";
}

TEST_F(PlayerWeaponsTest, AWeaponNotOwnedIsNotTakenUntilAllAreGiven)
{
    Weapon(9)->haveWeapon = false;
    Switch(9);
    Switch(3);  // an empty slot
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 8);
    EXPECT_FALSE(inventory->switching);

    inventory->GiveAllWeaponsAndAmmo();
    EXPECT_EQ(Weapon(9)->ammo, 20);
    Switch(9);
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 9);
}

TEST_F(PlayerWeaponsTest, StatusButtonRefillsOwnedWeaponsAndTakesTheBow)
{
    Switch(9);
    RunSwitch();
    // Below the maxAmmo of 20, so the refill shows.
    Weapon(8)->ammo = 3;
    Weapon(9)->haveWeapon = false;
    inventory->WeaponsCurrentStatusFunc();
    RunSwitch();
    EXPECT_EQ(Weapon(8)->ammo, 20) << "an owned weapon is refilled too";
    EXPECT_TRUE(Weapon(9)->haveWeapon);
    EXPECT_EQ(inventory->currentWeapon, 8);
}

TEST_F(PlayerWeaponsTest, ASwitchAskedForWhilePausedPlaysOutAfterResume)
{
    bool over = false;
    Time::timeScale = 0.0f;
    caller->StartRoutine(PlayerWeaponsTest::SwitchThenMark(inventory, 9, &over));
    // Frames go by here while game time stands still, so the switch must not advance however many
    // are run.
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 8);
    EXPECT_FALSE(over);
    Time::timeScale = 1.0f;
    RunSwitch();
    EXPECT_EQ(inventory->currentWeapon, 9);
    EXPECT_TRUE(over) << "the routine ends once the weapon is raised";
}

}  // namespace
