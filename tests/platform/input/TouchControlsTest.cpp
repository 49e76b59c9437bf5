// The named controls the player's input reads: edges from the touch layout, the bot and bound keys.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace {

// Counts matching lines, not matches: a line holding the text twice still adds one.
size_t Mentions(const LogCapture& log, std::string_view text)
{
    size_t count = 0;
    for (const LogLine& line : log.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
}

class TouchControlsTest : public EngineFixture {
protected:
    // The controls are static state shared by the whole test program, so both are cleared before a
    // test as well as after it. The frame hook is what lets Step() turn the presses made since the
    // last frame into edges.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        Input::InstallFrameHook();
    }
    void TearDown() override
    {
        TouchControls::Reset();
        Input::Reset();
        EngineFixture::TearDown();
    }

    // held, down, up of a button after each frame.
    static std::string Frame(const char* name)
    {
        // The frame has to run before the reads: a press or release made just before this call
        // shows its edge in this frame, so a fresh press reads "HD-" and a release "--U".
        Step();
        std::string view;
        view += TouchControls::GetButton(name) ? 'H' : '-';
        view += TouchControls::GetButtonDown(name) ? 'D' : '-';
        view += TouchControls::GetButtonUp(name) ? 'U' : '-';
        return view;
    }

    // An ASSERT macro can't be used in a function that returns a value, so a parse failure is
    // recorded with its message and empty bindings are returned, which keeps the test from reading
    // an empty optional.
    static InputBindings Bindings(const char* json)
    {
        std::string error;
        auto parsed = InputBindings::Parse(json, error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(InputBindings());
    }
};

TEST_F(TouchControlsTest, PressButtonIsDownExactlyOneFrameThenUpExactlyOneFrame)
{
    // Nothing releases the button here: the press runs out by itself after one frame, unlike
    // SetButton, which holds until it is set to false.
    TouchControls::PressButton("Jump");
    EXPECT_EQ(Frame("Jump"), "HD-");
    EXPECT_EQ(Frame("Jump"), "--U");
    EXPECT_EQ(Frame("Jump"), "---");
}

TEST_F(TouchControlsTest, HeldButtonHasOneDownAndOneUpEdge)
{
    TouchControls::SetButton("Use", true);
    EXPECT_EQ(Frame("Use"), "HD-");
    EXPECT_EQ(Frame("Use"), "H--");
    TouchControls::SetButton("Use", false);
    EXPECT_EQ(Frame("Use"), "--U");
    EXPECT_EQ(Frame("Use"), "---");
}

TEST_F(TouchControlsTest, BoundKeyAndOnScreenButtonHoldTheSameControl)
{
    TouchControls::SetBindings(Bindings(R"({"buttons": {"Fire": ["Mouse0"]}})"));
    Input::SetKey(KeyCode::Mouse0, true);
    EXPECT_EQ(Frame("Fire"), "HD-");
    TouchControls::SetButton("Fire", true);
    // The on-screen button goes down before the key comes up, with no frame between, so no frame
    // sees the control let go. Only when both holders are gone does the up edge come.
    Input::SetKey(KeyCode::Mouse0, false);
    EXPECT_EQ(Frame("Fire"), "H--") << "still held by the on-screen button: no new edge";
    TouchControls::SetButton("Fire", false);
    EXPECT_EQ(Frame("Fire"), "--U");
}

TEST_F(TouchControlsTest, AxesTakeTheLargestPushOfLayoutAndBindings)
{
    TouchControls::SetBindings(Bindings(R"({"axes": {
        "Mouse X": [{"source": "Mouse DeltaX", "scale": 0.1}],
        "Xbox Dpad X": [{"negative": "Gamepad DpadLeft", "positive": "Gamepad DpadRight"}],
        "Joystick Move X": ["Gamepad LeftX"]}})"));
    // The bound scale applies to the movement gathered for the frame: 40 * 0.1 = 4. The held Dpad
    // Left is the negative half of its pair and gives -1.
    Input::AddMouseDelta({40, 0});
    Input::SetGamepadButton(GamepadButton::DpadLeft, true);
    Input::SetGamepadAxis(GamepadAxis::LeftX, 0.3f);
    // The largest push is judged by size and keeps its sign: -0.8 from the layout beats 0.3 from
    // the pad, where a plain maximum would pick 0.3.
    TouchControls::SetAxis("Joystick Move X", -0.8f);
    Step();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Xbox Dpad X"), -1.0f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Joystick Move X"), -0.8f);
    // Read again without a frame between: the layout's value counts at once, and with it back at
    // zero the pad's 0.3 shows through.
    TouchControls::SetAxis("Joystick Move X", 0.0f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Joystick Move X"), 0.3f);
    Step();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 0.0f) << "mouse movement lasts one frame";
}

// No bindings are set, so the names must exist from the reset alone. The empty log at the end
// shows that reading them raised no unknown-name warning.
TEST_F(TouchControlsTest, EveryControlThePlayerReadsExistsUnbound)
{
    LogCapture log;
    for (const char* axis :
        {"Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y", "Mouse X", "Mouse Y",
            "Xbox R Trigger", "Xbox L Trigger", "Xbox Dpad X", "Xbox Dpad Y", "Mouse Scroll Wheel"})
        EXPECT_TRUE(TouchControls::HasAxis(axis)) << axis;
    for (const char* button : {"Left", "Right", "Forward", "Back", "Fire", "Zoom", "Reload", "Fire Mode",
             "Jump", "Crouch", "Prone", "Sprint", "Lean Left", "Lean Right", "Use", "Toggle Camera",
             "Throw Grenade", "Melee Attack", "Toggle Flashlight", "Holster Weapon", "Drop Weapon",
             "Bullet Time", "Toggle Deadzone Aiming", "Help", "Main Menu", "Pause", "Select Next Weapon",
             "Select Previous Weapon", "Select Next Grenade", "Select Weapon 0", "Select Weapon 1",
             "Select Weapon 5", "Select Weapon 9"}) {
        EXPECT_TRUE(TouchControls::HasButton(button)) << button;
        EXPECT_FALSE(TouchControls::GetButton(button));
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TouchControlsTest, UnknownNameReadsAsNothingAndWarnsOnce)
{
    LogCapture log;
    EXPECT_FALSE(TouchControls::GetButton("Fire2"));
    EXPECT_FALSE(TouchControls::GetButtonDown("Fire2"));
    EXPECT_EQ(TouchControls::GetAxis("Mouse Z"), 0.0f);
    // Pressing an unknown name is harmless too, and shares the one warning with the two reads of
    // the same name above. The quotes in the searched text keep the match to the exact name.
    TouchControls::PressButton("Fire2");
    EXPECT_FALSE(TouchControls::GetButton("Mouse X")) << "an axis is not a button";
    EXPECT_EQ(Mentions(log, "'Fire2'"), 1u);
    EXPECT_EQ(Mentions(log, "'Mouse Z'"), 1u);
    EXPECT_EQ(Mentions(log, "'Mouse X'"), 1u);
}

}  // namespace
