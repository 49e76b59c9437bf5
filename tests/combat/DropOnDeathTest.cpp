// What a character drops at its death: one copy of the map, where it fell. With the combat tests,
// as it needs characters that can die.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/DropOnDeath.h"

namespace {

using DropOnDeathTest = CombatFixture;

TEST_F(DropOnDeathTest, TheCaptainDropsOneMapWhereHeFallsAndOnlyAtHisDeath)
{
    GameObject* map = GameObject::Create("Map_Pickup");
    map->MarkAsTemplate();
    CharacterDamage* captain = Character("Captain", false, false, {4, 0, 7});
    auto* drop = captain->gameObject()->AddComponent<DropOnDeath>();
    drop->Drop = map;
    drop->Offset = {0, 0.3f, 0};

    Strike(captain, 60.0f, true);
    Step();
    EXPECT_EQ(drop->dropped(), nullptr) << "wounded, not dead";
    Strike(captain, 60.0f, true);
    Step();
    GameObject* copy = GameObject::Find("Map_Pickup(Clone)");
    ASSERT_NE(copy, nullptr) << "the name the use action takes";
    EXPECT_EQ(copy, drop->dropped());
    EXPECT_EQ(copy->transform()->position(), Vector3(4, 0.3f, 7));

    Strike(captain, 60.0f, true);
    RunFor(20.0f);  // past the body's removal
    int maps = 0;
    for (const auto& object : World::Get().Objects()) maps += object->name == "Map_Pickup(Clone)" ? 1 : 0;
    EXPECT_EQ(maps, 1);
}

}  // namespace
