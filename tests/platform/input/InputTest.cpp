// Device state as the game reads it: edges last exactly one frame, whatever the injection timing.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/input/Input.h"

namespace {

// Tests inject device state with the Set and Add calls, then call Step, which runs the installed
// hook and makes that state readable.
class InputTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        Input::InstallFrameHook();
        // A second install must not run the input step twice a frame (that would eat every edge).
        Input::InstallFrameHook();
    }
    void TearDown() override
    {
        Input::Reset();
        EngineFixture::TearDown();
    }

    // Held, down and up are compared together, so an edge that shows in the wrong frame fails even
    // when the held state is right.
    struct KeyView {
        bool held, down, up;
        bool operator==(const KeyView&) const = default;
    };
    static KeyView Read(KeyCode key)
    {
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }
};

TEST_F(InputTest, KeyEdgesLastOneFrameThroughTheFrameHook)
{
    // Injection only queues the change; the frame under way keeps the state it started with, so
    // code reading the key twice in a frame gets one answer.
    Input::SetKey(KeyCode::Space, true);
    EXPECT_EQ(Read(KeyCode::Space), (KeyView {false, false, false})) << "seen only from the next frame";
    Step();
    EXPECT_EQ(Read(KeyCode::Space), (KeyView {true, true, false}));
    Step();
    EXPECT_EQ(Read(KeyCode::Space), (KeyView {true, false, false}));
    // The release frame reports up and no longer held; the frame after it reports nothing.
    Input::SetKey(KeyCode::Space, false);
    Step();
    EXPECT_EQ(Read(KeyCode::Space), (KeyView {false, false, true}));
    Step();
    EXPECT_EQ(Read(KeyCode::Space), (KeyView {false, false, false}));
}

TEST_F(InputTest, TapBetweenTwoFramesIsStillSeenForOneFrame)
{
    // Both changes arrive before a single Step. The press is shown in the first frame and the
    // release is kept for the second; applying both at once would lose the tap.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse button 0 and KeyCode::Mouse0 are two views of the same state.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseDeltaIsTheMovementSinceThePreviousFrame)
{
    // The first position only sets the starting point for the next difference.
    Input::SetMousePosition({100, 100});
    Step();
    Input::SetMousePosition({110, 95});
    Input::AddMouseDelta({3, 0});  // relative motion while the cursor is held for mouse look
    Input::AddScroll(1);
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 95));
    // The cursor moved by (10, -5) and the relative motion adds (3, 0), giving (13, -5). The
    // position above leaves the relative part out.
    EXPECT_EQ(Input::mouseDelta(), Vector2(13, -5));
    EXPECT_EQ(Input::mouseScrollDelta(), 1.0f);
    // Nothing was injected for this frame, so movement and scroll fall back to zero instead of
    // repeating.
    Step();
    EXPECT_EQ(Input::mouseDelta(), Vector2::zero());
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, FirstCursorPositionIsNoMovement)
{
    // The window reports where the cursor already is; the view must not jump to it.
    Input::SetMousePosition({900, 700});
    Step();
    EXPECT_EQ(Input::mouseDelta(), Vector2::zero());
    Input::SetMousePosition({905, 700});
    Step();
    // Measured from the first reported position: 905 - 900 = 5.
    EXPECT_EQ(Input::mouseDelta(), Vector2(5, 0));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndEndsOnce)
{
    std::vector<TouchPhase> phases;
    // A failed ASSERT here leaves only the lambda, not the test; the phase is then not recorded
    // and the comparison of the whole list fails too.
    auto frame = [&] {
        Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
        phases.push_back(Input::GetTouch(0).phase);
    };
    Input::SetTouch(7, {10, 10}, true);
    frame();
    Input::SetTouch(7, {30, 10}, true);
    frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    // With no new report the finger stays down, and the frame counts as Stationary.
    frame();
    Input::SetTouch(7, {30, 10}, false);
    frame();
    EXPECT_EQ(phases,
        (std::vector {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended}));
    // An ended touch is listed for one frame, then removed, so the game can react to the end
    // exactly once.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapAndCancelledTouchAreReported)
{
    // Finger 1 goes down and up before the first Step. It still shows Began there, and its end
    // waits for the next frame, where it appears beside the cancelled finger 2.
    Input::SetTouch(1, {5, 5}, true);
    Input::SetTouch(1, {5, 5}, false);
    Input::SetTouch(2, {9, 9}, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::CancelTouch(2);
    Step();
    // Both touches are finished but still listed, each with its own way of ending.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, GamepadIsPlainStateReadEachFrame)
{
    Input::SetGamepadAxis(GamepadAxis::LeftY, -0.75f);
    Input::SetGamepadButton(GamepadButton::Start, true);
    Step();
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), -0.75f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::Start));
    // No new pad input is sent: the button stays held until it is released, and only the down edge
    // passes.
    Step();
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::Start));
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::Start));
}

}  // namespace
