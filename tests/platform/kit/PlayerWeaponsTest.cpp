// The weapon inventory: a switch takes a few frames, skips weapons not owned, and the later of
// two quick switches wins.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/kit/PlayerWeapons.h"

namespace {

class PlayerWeaponsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject* rig = GameObject::Create("Player Weapons");
        inventory = rig->AddComponent<PlayerWeapons>();
        caller = GameObject::Create("ScriptManager")->AddComponent<Caller>();
        inventory->weaponBehaviors.resize(10);
        for (int slot : {8, 9}) {
            auto* weapon
                = GameObject::Create("Weapon " + std::to_string(slot), rig)->AddComponent<WeaponBehavior>();
            weapon->haveWeapon = true;
            weapon->maxAmmo = 20;
            inventory->weaponBehaviors[static_cast<size_t>(slot)] = weapon;
        }
        inventory->currentWeapon = 8;
    }

    // The routine runs on the pause menu's component, as the game starts it.
    struct Caller final : Component { };

    void Switch(int slot) { caller->StartRoutine(inventory->SelectWeapon(slot, false, false)); }
    GameObject* Weapon(int slot) const
    {
        return inventory->weaponBehaviors[static_cast<size_t>(slot)]->gameObject();
    }

    PlayerWeapons* inventory = nullptr;
    Caller* caller = nullptr;
};

TEST_F(PlayerWeaponsTest, SwitchesOverAFewFramesAndTheLaterOfTwoWins)
{
    Switch(9);
    EXPECT_EQ(inventory->currentWeapon, 8);
    Step(inventory->switchFrames * 2 + 1);
    EXPECT_EQ(inventory->currentWeapon, 9);
    EXPECT_TRUE(Weapon(9)->activeSelf());
    EXPECT_FALSE(Weapon(8)->activeSelf());

    Switch(8);
    Step();
    Switch(9);
    Switch(8);
    Step(inventory->switchFrames * 2 + 2);
    EXPECT_EQ(inventory->currentWeapon, 8);
    EXPECT_TRUE(Weapon(8)->activeSelf());
}

TEST_F(PlayerWeaponsTest, AWeaponNotOwnedIsNotTakenUntilAllAreGiven)
{
    inventory->weaponBehaviors[9]->haveWeapon = false;
    Switch(9);
    Switch(3);  // an empty slot
    Step(10);
    EXPECT_EQ(inventory->currentWeapon, 8);

    inventory->GiveAllWeaponsAndAmmo();
    EXPECT_EQ(inventory->weaponBehaviors[9]->ammo, 20);
    Switch(9);
    Step(10);
    EXPECT_EQ(inventory->currentWeapon, 9);
}

}  // namespace
