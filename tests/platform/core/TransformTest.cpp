// Placement through the hierarchy, against values worked out by hand.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    // Axes are checked one by one, so a failure shows which component is off. The tolerance takes
    // up float rounding from the rotations.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public EngineFixture { };

TEST_F(TransformTest, ChildPlacementFollowsParentTranslationRotationAndScale)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", parent);
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 2, 3).
    child->transform()->SetLocalPosition({0, 0, 1});

    // Yaw 90 turns +Z (forward) to +X (right); scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {3, 2, 3});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    // The child's own origin in world space, so it reads as zero here. From the parent the steps
    // are undone in reverse: less its position (2, 0, 0), turned back (0, 0, 2), halved (0, 0, 1).
    ExpectNear(child->transform()->InverseTransformPoint({3, 2, 3}), {0, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({3, 2, 3}), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({1, 0, 0});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({1, 0, 0});

    // True keeps the world position, so a's local x becomes 1 - 10 = -9. False keeps the local
    // position, so b lands at 10 + 1 = 11.
    a->transform()->SetParent(parent->transform(), true);
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(a->transform()->position(), {1, 0, 0});
    ExpectNear(a->transform()->localPosition(), {-9, 0, 0});
    ExpectNear(b->transform()->position(), {11, 0, 0});

    // Detaching keeps world placement: b stays at 11 and does not drop back to its local 1.
    parent->transform()->DetachChildren();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    ExpectNear(b->transform()->position(), {11, 0, 0});
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(TransformTest, LookAtAndRotateAgreeWithEulerAngles)
{
    GameObject* archer = GameObject::Create("Archer");
    // The archer stands at the origin, so the target point is also the direction to face.
    archer->transform()->LookAt({5, 0, 0});
    ExpectNear(archer->transform()->eulerAngles(), {0, 90, 0}, 1e-3f);
    archer->transform()->LookAt({0, 0, -5});
    ExpectNear(archer->transform()->eulerAngles(), {0, 180, 0}, 1e-3f);

    // Clears the half turn left by LookAt, which would add to the two yaws below.
    archer->transform()->SetEulerAngles({0, 0, 0});
    archer->transform()->Rotate({0, 45, 0});
    // While the archer is upright its own Y axis and the world's coincide, so the two 45 degree
    // turns add up to 90 in either space.
    archer->transform()->Rotate({0, 45, 0}, Space::World);
    ExpectNear(archer->transform()->eulerAngles(), {0, 90, 0}, 1e-3f);

    // Pitch in self space after a yaw tilts the nose down along the new forward.
    archer->transform()->Rotate({30, 0, 0}, Space::Self);
    // A pitch in self space after a yaw equals Euler angles (30, 90, 0), where X applies before Y.
    // About the world X axis, which the archer now faces along, the same turn would be a roll.
    ExpectNear(archer->transform()->eulerAngles(), {30, 90, 0}, 1e-3f);
    // cos 30 along +X and -sin 30 in height.
    ExpectNear(archer->transform()->forward(), {0.8660254f, -0.5f, 0}, 1e-4f);
}

}  // namespace
