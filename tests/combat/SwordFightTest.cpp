// Enemy sword blows: one per tagged collider entering the blade, the player's body and head alike;
// among villagers only a living beaten prisoner is hurt.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/SwordFight.h"

namespace {

// Feeds colliders straight into the OnTriggerEnter of an enemy's sword, without moving anything
// through physics. Part makes a tagged collider under an owner; the sword judges the collider's
// tag and, for a villager's body, the owner as well. SetUp steps once so that the sword finds the
// player by itself before the first blow.
class SwordFightTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        sword = GameObject::Create("Enemy Sword")->AddComponent<SwordFight>();
        Step();
    }
    Collider& Part(GameObject* owner, const std::string& tag)
    {
        GameObject* part = GameObject::Create(tag, owner);
        part->tag = tag;
        return *part->AddComponent<BoxCollider>();
    }
    // Hides the fixture's member of the same name, the player's own sword, which HoldSword still
    // uses.
    SwordFight* sword = nullptr;
};

TEST_F(SwordFightTest, EachTaggedPlayerColliderTakesAFullBlow)
{
    ASSERT_EQ(sword->FPSPlayerInstance.get(), fps);
    sword->OnTriggerEnter(Part(fps->gameObject(), "PlayerBody"));
    sword->OnTriggerEnter(Part(fps->gameObject(), "PlayerHeadForSword"));
    sword->OnTriggerEnter(Part(fps->gameObject(), "Untagged"));
    // Body and head take 15 each, 100 - 30 = 70; the untagged part adds nothing.
    EXPECT_FLOAT_EQ(fps->hitPoints, 70.0f);
}

TEST_F(SwordFightTest, OnlyALivingBeatenPrisonerIsHurtAmongCharacters)
{
    CharacterDamage* prisoner = Character("Prisoner", false, true);
    prisoner->gameObject()->tag = "MazloomVillager";
    CharacterDamage* villager = Character("Villager", false, true);
    villager->gameObject()->tag = "Villager";
    CharacterDamage* soldier = Character("Sword Man");
    soldier->gameObject()->tag = "Opponent";

    // All three parts carry the same tag, so only the owner can make the difference.
    sword->OnTriggerEnter(Part(prisoner->gameObject(), "VillagerBody"));
    sword->OnTriggerEnter(Part(villager->gameObject(), "VillagerBody"));
    sword->OnTriggerEnter(Part(soldier->gameObject(), "VillagerBody"));
    EXPECT_FLOAT_EQ(prisoner->hitPoints, 85.0f);
    EXPECT_EQ(
        prisoner->VillagerControllerComponent->VillagerAction, VillagerController::VillagerActions::Hit);
    EXPECT_FLOAT_EQ(villager->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 100.0f);

    // Set by hand; another blow of 15 would take it to -15.
    prisoner->hitPoints = 0.0f;
    sword->OnTriggerEnter(Part(prisoner->gameObject(), "VillagerBody"));
    EXPECT_FLOAT_EQ(prisoner->hitPoints, 0.0f) << "the dead are not struck again";
}

}  // namespace
