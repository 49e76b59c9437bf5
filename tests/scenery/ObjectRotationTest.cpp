// A spinning prop turns at its speed about the world's vertical, even when it stands tilted.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "scenery/ObjectRotation.h"

namespace {

class ObjectRotationTest : public EngineFixture { };

TEST_F(ObjectRotationTest, TurnsBackwardsAboutWorldUpAtItsSpeed)
{
    GameObject* sails = GameObject::Create("Sails");
    const Quaternion tilt = Quaternion::Euler({30.0f, 0.0f, 0.0f});
    sails->transform()->SetRotation(tilt);
    sails->AddComponent<ObjectRotation>();
    Step(60, 1.0f / 60.0f);
    const Quaternion expected = Quaternion::AngleAxis(-20.0f, Vector3::up()) * tilt;
    EXPECT_NEAR(Quaternion::Angle(sails->transform()->rotation(), expected), 0.0f, 0.05f);
}

}  // namespace
