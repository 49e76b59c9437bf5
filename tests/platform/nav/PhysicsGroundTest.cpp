// Agents on the physics world's ground, as in the game's levels: they keep to a terrain's
// rolling height, walk around a solid wall, and do not take their own body for an obstacle.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"

namespace {

class PhysicsGroundTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        NavSurface::SetCurrent(nullptr);
        // 64 m of rolling ground around the origin, up to 8 m high.
        GameObject* land = GameObject::Create("Terrain");
        land->transform()->SetPosition({-32, 0, -32});
        auto* terrain = land->AddComponent<TerrainCollider>();
        const int resolution = 65;
        std::vector<float> heights;
        for (int z = 0; z < resolution; ++z)
            for (int x = 0; x < resolution; ++x)
                heights.push_back(0.5f + 0.3f * std::sin(x / 6.0f) * std::cos(z / 9.0f));
        terrain->size = {64, 8, 64};
        terrain->SetHeights(resolution, heights);
    }

    static float GroundUnder(Vector3 at)
    {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({at.x, 50, at.z}, Vector3::down(), hit, 100.0f, 1 << 0));
        return hit.point.y;
    }
};

TEST_F(PhysicsGroundTest, WalksOverTerrainAndAroundAWallWithItsOwnBodyOn)
{
    // A wall across the way, standing on the ground.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, GroundUnder({0, 0, 6}) + 1.5f, 6});
    wall->AddComponent<BoxCollider>()->size = {8, 3, 1};

    GameObject* soldier = GameObject::Create("Soldier");
    soldier->layer = 13;
    soldier->transform()->SetPosition({0, 20, 0});
    auto* body = soldier->AddComponent<CapsuleCollider>();
    body->center = {0, 0.9f, 0};
    body->height = 1.8f;
    body->radius = 0.4f;
    auto* agent = soldier->AddComponent<NavMeshAgent>();
    agent->radius = 0.4f;
    agent->acceleration = 100.0f;
    agent->Warp({0, 20, 0});
    EXPECT_NEAR(soldier->transform()->position().y, GroundUnder({0, 0, 0}), 1e-3f)
        << "warped onto the ground";

    Step(1);  // the physics world now has the soldier's body where it stands
    ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
    float lowest = INFINITY, highest = -INFINITY;
    for (int frame = 0; frame < 900 && agent->hasPath(); ++frame) {
        Step(1);
        Vector3 at = soldier->transform()->position();
        ASSERT_NEAR(at.y, GroundUnder(at), 1e-3f) << "frame " << frame;
        float outX = std::max(std::abs(at.x) - 4.0f, 0.0f),
              outZ = std::max(std::abs(at.z - 6.0f) - 0.5f, 0.0f);
        ASSERT_GT(std::hypot(outX, outZ), 0.35f) << "keeps its radius off the wall, frame " << frame;
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(
        std::hypot(soldier->transform()->position().x, soldier->transform()->position().z - 12.0f), 1e-3f);
    EXPECT_GT(highest - lowest, 0.5f) << "the way went up and down";
}

}  // namespace
