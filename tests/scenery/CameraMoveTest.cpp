// The gliding camera: a steady approach that keeps the target in view, and a landing that ends
// exactly on the target.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "scenery/CameraMove.h"

namespace {

// Glide builds the goal and the camera object, the tests then step the world with fixed frames,
// and Position reads the camera field that Glide filled, so Glide has to be called first.
class CameraMoveTest : public EngineFixture {
protected:
    CameraMove* Glide(Vector3 target, float speed)
    {
        GameObject* goal = GameObject::Create("Castle Gate");
        goal->transform()->SetPosition(target);
        camera = GameObject::Create("Fly-over");
        auto* move = camera->AddComponent<CameraMove>();
        move->Target = goal;
        move->speed = speed;
        return move;
    }
    Vector3 Position() const { return camera->transform()->position(); }

    GameObject* camera = nullptr;
};

TEST_F(CameraMoveTest, ApproachesAtItsSpeedLookingAtTheTarget)
{
    // The offset (6, 0, 8) has length 10, so the heading is exactly (0.6, 0, 0.8), and 10 frames
    // of 0.1 s at speed 2 bring x to 1.2 and z to 1.6.
    Glide({6.0f, 0.0f, 8.0f}, 2.0f);
    Step(10, 0.1f);
    // Two metres along the ten-metre line.
    EXPECT_NEAR(Position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(Position().z, 1.6f, 1e-4f);
    const Vector3 forward = camera->transform()->forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
}

TEST_F(CameraMoveTest, ATargetCloserThanOneStepIsReachedExactlyAndHeld)
{
    const Vector3 gate {0.3f, 0.1f, -0.2f};
    // At speed 50 a frame of 1/60 s could cover about 0.83, while the target is only about 0.37
    // away, so an unclamped step would overshoot.
    Glide(gate, 50.0f);
    Step();
    EXPECT_EQ(Position(), gate);
    const Quaternion facing = camera->transform()->rotation();
    Step(5);
    EXPECT_EQ(Position(), gate);
    EXPECT_EQ(camera->transform()->rotation(), facing) << "at the target there is nothing to turn to";
}

}  // namespace
