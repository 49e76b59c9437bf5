// The player's view options reach the player's camera: the field of view follows the option
// (held to 60-110 degrees, the scene's own when none is chosen), the inverted look turns the
// vertical axis round, and the head bob goes still when switched off.
#include <gtest/gtest.h>

#include <functional>

#include "OptionsFixture.h"
#include "menu/options/ViewOptions.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"

namespace {

// Puts ViewOptions on a camera object beside the camera, the kit's bob and its mouse look, all
// under a player object, then checks what it does to those neighbours. Each test changes a stored
// preference, steps a frame and reads the neighbour's field or tilt, so control runs from the
// store through the frame to the component. Mouse movement comes from TouchControls, whose static
// state is reset before and after each test.
class ViewOptionsTest : public OptionsFixture {
protected:
    void SetUp() override
    {
        OptionsFixture::SetUp();
        TouchControls::Reset();
        Input::InstallFrameHook();
        player = GameObject::Create("FPS Player");
        player->AddComponent<InputControl>();
        GameObject* eye = GameObject::Create("FPS Camera", player);
        camera = eye->AddComponent<Camera>();
        // Given before ViewOptions is added or stepped, so 65 counts as the scene's own angle, the
        // one expected back when no option is stored.
        camera->fieldOfView = 65.0f;
        eyes = eye->AddComponent<CameraControl>();
        look = eye->AddComponent<SmoothMouseLook>();
        look->body = player;
        // Without smoothing the tilt does not trail over later frames, so two pushes can be
        // compared for equal size.
        look->smoothTime = 0.0f;
        eye->AddComponent<ViewOptions>();
        Step();
    }
    void TearDown() override
    {
        OptionsFixture::TearDown();
        TouchControls::Reset();
    }

    // How far one frame of the mouse pushed up tilts the view (negative looks up).
    float TiltFromMouseUp()
    {
        // Measured as a difference, so a call may start from whatever tilt the last one left.
        const float before = look->pitch();
        TouchControls::SetAxis("Mouse Y", 2.0f);
        Step();
        TouchControls::SetAxis("Mouse Y", 0.0f);
        // A frame with the axis back at 0 keeps this push from running into the next measurement.
        Step();
        return look->pitch() - before;
    }

    GameObject* player = nullptr;
    Camera* camera = nullptr;
    CameraControl* eyes = nullptr;
    SmoothMouseLook* look = nullptr;
};

TEST_F(ViewOptionsTest, TheFieldOfViewFollowsTheOptionWithinItsRangeAndIsTheScenesUntilChosen)
{
    // The rows run in order and share one store. The last deletes the 60 kept by the row before
    // it, so 65 can only come back if the scene's angle outlives the changes made to the camera.
    const struct {
        const char* what;
        std::function<void()> store;
        float seen;
    } cases[] = {
        {"nothing chosen", [] {}, 65.0f},
        {"wide", [] { PlayerPrefs::SetFloat("FieldOfView", 100.0f); }, 100.0f},
        {"past the widest", [] { PlayerPrefs::SetFloat("FieldOfView", 150.0f); }, 110.0f},
        {"narrowest", [] { PlayerPrefs::SetFloat("FieldOfView", 60.0f); }, 60.0f},
        {"choice taken back", [] { PlayerPrefs::DeleteKey("FieldOfView"); }, 65.0f},
    };
    for (const auto& c : cases) {
        c.store();
        Step();
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.seen) << c.what;
    }
}

TEST_F(ViewOptionsTest, InvertedLookTurnsTheVerticalAxisRound)
{
    const float upright = TiltFromMouseUp();
    // The sign is checked first, because a tilt of 0 would satisfy the mirrored comparison below
    // without any movement.
    EXPECT_LT(upright, 0.0f) << "pushing up looks up";
    PlayerPrefs::SetInt("InvertLookY", 1);
    Step();
    EXPECT_FLOAT_EQ(TiltFromMouseUp(), -upright);
    PlayerPrefs::SetInt("InvertLookY", 0);
    Step();
    EXPECT_FLOAT_EQ(TiltFromMouseUp(), upright);
}

TEST_F(ViewOptionsTest, TheHeadBobIsTheKitsUntilSwitchedOff)
{
    // Read from a fresh component, so the test follows the kit's default instead of repeating its
    // number.
    const float kitBob = CameraControl().bobAmount;
    EXPECT_FLOAT_EQ(eyes->bobAmount, kitBob);
    PlayerPrefs::SetInt("ViewBob", 0);
    Step();
    EXPECT_FLOAT_EQ(eyes->bobAmount, 0.0f);
    // Switching on again has to bring back the first amount, although the camera's own field was 0
    // in between.
    PlayerPrefs::SetInt("ViewBob", 1);
    Step();
    EXPECT_FLOAT_EQ(eyes->bobAmount, kitBob);
}

}  // namespace
