// SDL's device events as the game reads them: keys, mouse, wheel, pads and fingers reach Input
// and, through the bindings, the named controls; the on-screen controls show only during touch.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "SdlTestEvents.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/SdlFingers.h"
#include "platform/input/SdlGamepad.h"
#include "platform/input/SdlInput.h"
#include "platform/input/SdlKeyMap.h"
#include "platform/input/SdlPointer.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"

namespace {

using namespace SdlTestEvents;

// Tests send SDL events by hand, advance a frame and read the result both from Input and through
// the bound controls.
class SdlInputTest : public EngineFixture {
protected:
    // The input classes keep static state, so each one is cleared before the hook, the screen size
    // and the bindings are set.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        TouchLayout::Reset();
        SdlFingers::Reset();
        SdlGamepad::CloseAll();
        Input::InstallFrameHook();
        // Window units and pixels are equal here, so event coordinates need no scaling unless a
        // test sets another screen.
        SdlPointer::SetScreen({1920, 1080}, {1920, 1080});
        std::string error;
        auto bindings = InputBindings::Parse(R"({
            "buttons": {"Forward": ["W"], "Fire": ["Mouse0"], "Jump": ["Space", "Gamepad A"]},
            "axes": {"Mouse X": [{"source": "Mouse DeltaX", "scale": 0.1}],
                     "Mouse Scroll Wheel": ["Mouse Wheel"],
                     "Joystick Move X": ["Gamepad LeftX"], "Joystick Move Y": ["Gamepad LeftY"],
                     "Xbox R Trigger": ["Gamepad RightTrigger"],
                     "Xbox Dpad X": [{"negative": "Gamepad DpadLeft", "positive": "Gamepad DpadRight"}]}})",
            error);
        ASSERT_TRUE(bindings) << error;
        TouchControls::SetBindings(*bindings);
    }
    void TearDown() override
    {
        // Ends the hold on the cursor, so that a test which took it does not pass that on to the
        // next.
        SdlInput::SetRelativeMouse(false);
        SdlGamepad::CloseAll();
        TouchLayout::Reset();
        TouchControls::Reset();
        Input::Reset();
        EngineFixture::TearDown();
    }

    static void Send(const SDL_Event& event) { SdlInput::HandleEvent(event); }
    // held, down, up of a control after one frame.
    static std::string Frame(const char* control)
    {
        // Each call uses up one frame. Other controls belonging to the same frame must be read
        // after it without another Step, or their edges are gone.
        Step();
        std::string view;
        view += TouchControls::GetButton(control) ? 'H' : '-';
        view += TouchControls::GetButtonDown(control) ? 'D' : '-';
        view += TouchControls::GetButtonUp(control) ? 'U' : '-';
        return view;
    }
};

// "HD-" is the frame of the press, "H--" a frame held on and "--U" the frame of the release.
TEST_F(SdlInputTest, KeyEventsGiveKeyEdgesAndTheBoundControl)
{
    Send(Key(SDL_SCANCODE_W, true));
    EXPECT_EQ(Frame("Forward"), "HD-");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // The system repeats a held key; that is no new press.
    Send(Key(SDL_SCANCODE_W, true, true));
    EXPECT_EQ(Frame("Forward"), "H--");
    Send(Key(SDL_SCANCODE_W, false));
    EXPECT_EQ(Frame("Forward"), "--U");
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(SdlInputTest, ScancodesMapToTheGameKeysByPlace)
{
    // Scancodes name a key's place on the keyboard, not the letter a layout prints there. Several
    // may share one game key, as keypad Enter does with Return, and Android's back key acts as
    // Escape. A key the game has no code for gives nullopt.
    const struct {
        SDL_Scancode scancode;
        std::optional<KeyCode> key;
    } cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_F13, std::nullopt},
        {SDL_SCANCODE_CAPSLOCK, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlKeyMap::FromScancode(c.scancode), c.key) << c.scancode;
}

TEST_F(SdlInputTest, KeysHeldWhenTheWindowLosesFocusAreReleased)
{
    Send(Key(SDL_SCANCODE_W, true));
    EXPECT_EQ(Frame("Forward"), "HD-");
    // No key-up event is sent for W, so the focus loss itself has to release it; otherwise Forward
    // would stay held while the window is in the background.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(Frame("Forward"), "--U");
}

TEST_F(SdlInputTest, MouseButtonAndWheelReachInputAndTheirControls)
{
    Send(MouseButton(10, 10, true));
    EXPECT_EQ(Frame("Fire"), "HD-");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The left release and the right press fall into the same frame and must not disturb each
    // other.
    Send(MouseButton(10, 10, false));
    Send(MouseButton(10, 10, true, SDL_BUTTON_RIGHT));
    EXPECT_EQ(Frame("Fire"), "--U");
    // SDL numbers the right button 3, while the game reads it as 1.
    EXPECT_TRUE(Input::GetMouseButton(1));

    Send(Wheel(1.0f));
    Step();
    // The binding has no scale, so one notch reads as 1.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse Scroll Wheel"), 1.0f);
    // "Natural" scrolling reports the wheel reversed; away from the player is still positive.
    Send(Wheel(-2.0f, true));
    Step();
    // The event says -2 and is marked as flipped, so the sign is turned back to +2.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2.0f);
}

TEST_F(SdlInputTest, MousePositionIsInPixelsFromTheBottomLeft)
{
    // A high-density window: 1280x720 units, 2560x1440 pixels.
    SdlPointer::SetScreen({1280, 720}, {2560, 1440});
    Send(MouseMotion(100, 20, 0, 0));
    Step();
    // SDL counts y down from the top: x = 100 * 2 = 200 and y = (720 - 20) * 2 = 1400.
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 1400));
    Send(MouseMotion(110, 10, 10, -10));
    Step();
    // Movement is scaled and flipped like the position: 10 units right and 10 up become (20, 20)
    // pixels.
    EXPECT_EQ(Input::mouseDelta(), Vector2(20, 20)) << "moving up the screen is +y";
    // 20 pixels times the binding's scale of 0.1.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 2.0f);
}

TEST_F(SdlInputTest, RelativeMouseCountsOnlyMovementAfterTheFirstJump)
{
    LogCapture log;  // a test machine may not let SDL hold the cursor
    SdlInput::SetRelativeMouse(true);
    EXPECT_TRUE(SdlInput::relativeMouse());
    // Holding the cursor may report one jump from where it was; it turns nothing.
    Send(MouseMotion(960, 540, 500, -300));
    Send(MouseMotion(960, 540, 30, 4));
    Send(MouseMotion(960, 540, 10, 0));
    Step();
    // The 500, -300 event is dropped and the other two add up to 30 + 10 = 40 across and 4 down,
    // which is -4 with y pointing up.
    EXPECT_EQ(Input::mouseDelta(), Vector2(40, -4));
    // The events carry 960, 540, yet the position keeps its value from the reset.
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0)) << "the held cursor does not move";
}

TEST_F(SdlInputTest, MouseEventsSdlMadeFromTouchesAreIgnored)
{
    // SDL can send a mouse event for a touch besides the finger event. Counting both would make a
    // touch anywhere press Fire.
    Send(MouseButton(10, 10, true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(Frame("Fire"), "---");
}

TEST_F(SdlInputTest, PadSticksHaveADeadZoneAndPointUp)
{
    // Below 0.2 of full travel the stick reads zero, and the rest is stretched so that it starts
    // at 0 and still reaches 1. The pair 5000, -3000 has a length of about 0.18 and is ignored.
    const struct {
        Sint16 x, y;
        Vector2 stick;
    } cases[] = {
        {0, 0, {0, 0}}, {5000, -3000, {0, 0}},         // a worn stick at rest
        {32767, 0, {1, 0}}, {0, -32768, {0, 1}},       // SDL's up is -y
        {0, 32767, {0, -1}}, {16384, 0, {0.375f, 0}},  // half way: (0.5 - 0.2) / 0.8
    };
    for (const auto& c : cases) {
        // SDL reports one axis per event, so both are sent before the Step; that also overwrites
        // what the previous case left.
        Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x));
        Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y));
        Step();
        // The tolerance covers the uneven 16-bit range: 16384 / 32767 is slightly more than a
        // half.
        EXPECT_NEAR(TouchControls::GetAxis("Joystick Move X"), c.stick.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(TouchControls::GetAxis("Joystick Move Y"), c.stick.y, 1e-3f) << c.x << "," << c.y;
    }
}

TEST_F(SdlInputTest, PadTriggersButtonsAndDpadReachTheirControls)
{
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Send(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    // This single frame serves the two axis checks below as well.
    EXPECT_EQ(Frame("Jump"), "HD-");
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Xbox R Trigger"), 1.0f);
    // Only the negative side of the pair is pressed, so the axis reads -1.
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Xbox Dpad X"), -1.0f);
    Send(PadButton(SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_EQ(Frame("Jump"), "--U");
}

// Needs a machine where SDL finds no controller at index 0.
TEST_F(SdlInputTest, NoControllerOnTheMachineIsFine)
{
    LogCapture log;
    Send(Device(SDL_CONTROLLERDEVICEADDED, 0));
    // SDL gives a device index when a pad is added but an instance id when it is removed; an id
    // that was never opened must be ignored.
    Send(Device(SDL_CONTROLLERDEVICEREMOVED, 12));
    EXPECT_EQ(SdlGamepad::OpenCount(), 0);
    // The failed opening is logged once, and the removal adds no second message about it.
    EXPECT_EQ(log.CountMentions("Gamepad 0 could not be opened"), 1u);
    EXPECT_EQ(Frame("Jump"), "---");
}

TEST_F(SdlInputTest, FingersAreSmallIdsAtPixelPositions)
{
    // SDL's finger ids can be any 64-bit number; the game's start at 0 and are reused.
    Send(Finger(SDL_FINGERDOWN, 900001, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERDOWN, 900002, 0.5f, 0.5f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL's finger positions run from 0 to 1 with y downwards: x = 0.25 * 1920 = 480 and y = (1 -
    // 0.75) * 1080 = 270.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(480, 270));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Send(Finger(SDL_FINGERUP, 900001, 0.25f, 0.75f));
    Step();
    // The lifted finger is still listed in this frame, so its id becomes free only after it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Send(Finger(SDL_FINGERDOWN, 900003, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The new finger comes after the one still down, so it has index 1 but id 0: an index is a
    // place in the list and does not identify a finger.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lifted finger's id is free again";
}

TEST_F(SdlInputTest, OnScreenControlsShowDuringTouchAndHideForOtherDevices)
{
    // Movement and stick values are well away from zero, so each event is real use of its device.
    const struct {
        const char* device;
        SDL_Event event;
    } others[] = {
        {"key", Key(SDL_SCANCODE_W, true)},
        {"mouse movement", MouseMotion(5, 5, 3, 0)},
        {"mouse button", MouseButton(5, 5, true)},
        {"pad button", PadButton(SDL_CONTROLLER_BUTTON_B, true)},
        {"pad stick", PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000)},
    };
    for (const auto& other : others) {
        // Each round shows the controls again by touch, since the round before it hid them.
        // Lifting the finger does not hide them.
        Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
        Send(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
        EXPECT_TRUE(TouchLayout::Visible()) << other.device;
        Send(other.event);
        // Visibility changes as the event is handled, so no Step is needed in between.
        EXPECT_FALSE(TouchLayout::Visible()) << other.device;
    }
    // Switching the layout off outranks a touch.
    TouchLayout::SetEnabled(false);
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    EXPECT_FALSE(TouchLayout::Visible()) << "never shown where it is switched off";
}

}  // namespace
