// The look: the mouse and the right stick turn the body and tilt the camera in step with the
// sensitivity the settings write, the tilt stops short of straight up, and a hit's jolt eases out.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/SmoothMouseLook.h"

namespace {

// Hangs a camera under a player object and feeds look input through the touch controls' axes,
// running frames so that SmoothMouseLook applies it. Sideways input is read back from the player's
// yaw and vertical input from the camera's local pitch. Smoothing is turned off, so a turn can be
// compared with plain arithmetic.
class SmoothMouseLookTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::InstallFrameHook();
        TouchControls::Reset();
        player = GameObject::Create("FPS Player");
        player->AddComponent<InputControl>();
        camera = GameObject::Create("FPS Camera", player);
        look = camera->AddComponent<SmoothMouseLook>();
        look->body = player;
        look->smoothTime = 0.0f;
        Step();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // The axes are shared static state, so a value left set would reach the next test.
        TouchControls::Reset();
    }

    float Yaw() const { return player->transform()->eulerAngles().y; }
    float Pitch() const
    {
        float x = camera->transform()->localEulerAngles().x;
        // Euler angles come back as 0 to 360, so an upward tilt of 60 degrees reads as 300 and
        // becomes -60 here.
        return x > 180.0f ? x - 360.0f : x;
    }

    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    SmoothMouseLook* look = nullptr;
};

TEST_F(SmoothMouseLookTest, TheMouseTurnsTheBodyInStepWithTheSensitivity)
{
    for (float sensitivity : {1.0f, 3.0f}) {
        SCOPED_TRACE(sensitivity);
        look->sensitivity = sensitivity;
        const float before = Yaw();
        TouchControls::SetAxis("Mouse X", 4.0f);
        Step();
        // The axis keeps its value until it is set again, so it is cleared after one frame to
        // count the 4 units once. At sensitivity 3 that makes 12 times degreesPerUnit.
        TouchControls::SetAxis("Mouse X", 0.0f);
        Step();
        EXPECT_NEAR(Mathf::DeltaAngle(before, Yaw()), 4.0f * sensitivity * look->degreesPerUnit, 1e-3f);
        EXPECT_NEAR(camera->transform()->localEulerAngles().y, 0.0f, 1e-3f)
            << "the body turns, not the camera";
    }
}

TEST_F(SmoothMouseLookTest, TheStickTurnsByTimeAndTheTiltStopsShortOfStraightUp)
{
    look->sensitivity = 2.0f;
    const float before = Yaw();
    TouchControls::SetAxis("Joystick Look X", 1.0f);
    RunFor(0.5f);
    TouchControls::SetAxis("Joystick Look X", 0.0f);
    // The tolerance leaves room for a frame more or less of turning.
    EXPECT_NEAR(Mathf::DeltaAngle(before, Yaw()), 0.5f * 2.0f * look->stickDegrees, 1.5f);

    TouchControls::SetAxis("Mouse Y", 500.0f);
    Step(2);
    EXPECT_NEAR(Pitch(), look->minimumPitch, 1e-3f) << "pushing up looks up, to the limit";
}

TEST_F(SmoothMouseLookTest, AJoltGivenToTheCameraEasesBackToTheLook)
{
    camera->transform()->SetLocalRotation(Quaternion::Euler(-12.0f, 8.0f, 0.0f));
    Step();
    // The jolt is about 14.4 degrees in all, and more than 3 must be left after one frame: it
    // eases out, it does not snap back.
    EXPECT_GT(Quaternion::Angle(camera->transform()->localRotation(), Quaternion::identity()), 3.0f);
    RunFor(1.0f);
    EXPECT_LT(Quaternion::Angle(camera->transform()->localRotation(), Quaternion::identity()), 0.1f);
}

}  // namespace
