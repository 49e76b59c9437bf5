// Every mission as it starts: its characters, supplies, levers, rest spots and goal zones each on
// a floor and none of the characters inside a wall, so nothing the player must reach is out of
// reach and nobody stands half in the stone.
#include <gtest/gtest.h>

#include <string>

#include "ShippedScene.h"
#include "combat/CharacterDamage.h"
#include "mission/RestSpot.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace {

constexpr int PlayerLayer = 11;
constexpr int CharacterLayer = 13;
// Floors and walls: not the characters' own hit boxes, not the player, and no trigger zone.
constexpr int Solids = ~((1 << PlayerLayer) | (1 << CharacterLayer));

using PlacementTest = ShippedSceneFixture;

bool IsGoal(GameObject& object)
{
    return object.name == "Level Complete Pickup" || object.name == "Liver"
        || object.GetComponent<RestSpot>() != nullptr || object.CompareTag("CompleteTaskPanel");
}

TEST_F(PlacementTest, EveryCharacterAndGoalOfEachMissionStandsOnAFloorAndNoCharacterInAWall)
{
    for (int level = 1; level <= 20; ++level) {
        LoadShipped(1, level);
        for (const auto& object : World::Get().Objects()) {
            GameObject& placed = *object;
            if (!placed.activeInHierarchy()) continue;
            const bool character = placed.GetComponent<CharacterDamage>() != nullptr;
            if (!character && !IsGoal(placed)) continue;
            const Vector3 feet = placed.transform()->position();
            SCOPED_TRACE("level " + std::to_string(level) + ", " + placed.name + " at ("
                + std::to_string(feet.x) + ", " + std::to_string(feet.y) + ", " + std::to_string(feet.z)
                + ")");
            // A zone's box may reach up from its origin; whatever is placed stands on its origin.
            EXPECT_TRUE(Physics::Raycast(
                feet + Vector3(0, 0.5f, 0), Vector3::down(), 2.0f, Solids, QueryTriggerInteraction::Ignore))
                << "a floor within 1.5 m under it";
            if (!character) continue;
            for (Collider* wall : Physics::OverlapSphere(
                     feet + Vector3(0, 1.0f, 0), 0.1f, Solids, QueryTriggerInteraction::Ignore))
                ADD_FAILURE() << "its body is inside " << wall->gameObject()->name;
        }
    }
}

}  // namespace
