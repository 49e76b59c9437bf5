// The mouse and fingers as SDL reports them, turned into presses on UI buttons and sliders and on
// the touch controls. SDL's points are from the top-left; the UI's from the bottom-left.
#include <gtest/gtest.h>

#include "../input/SdlTestEvents.h"
#include "EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/SdlFingers.h"
#include "platform/input/SdlInput.h"
#include "platform/input/SdlPointer.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/input/TouchLayoutReader.h"
#include "platform/render/UiPointerInput.h"
#include "platform/render/UiSafeArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

using namespace SdlTestEvents;

// Records the calls the buttons make by name.
class ClickLog final : public Component {
public:
    std::vector<std::string> calls;
    void Take(const std::string& id) { calls.push_back("Take " + id); }
};

// A button holds its method as the string "Take", so the component has to be registered with that
// name for the call to find it. Being a namespace-scope constant, it is set up before the tests
// run.
const TypeRegistration<ClickLog> registration(
    "UiPointerInputTest.ClickLog", [](TypeBuilder<ClickLog>& t) { t.Method("Take", &ClickLog::Take); });

// A box anchored at its parent's bottom-left corner: at 1920x1080 its rect is exactly x, y, w, h.
GameObject* MakeBox(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // With both anchors and the pivot at zero, anchoredPosition is the box's own bottom-left
    // corner and sizeDelta is its full size.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2::zero();
    rect->anchoredPosition = {x, y};
    rect->sizeDelta = {w, h};
    return object;
}

// Mouse tests feed SDL events straight to the UiPointerInput member, while finger tests go through
// SdlInput first and then call Step() before reading an axis or control. Button presses end up in
// the receiver's call list, which is new for each test.
class UiPointerInputTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Input, layout, fingers and insets are reached through static calls, so they outlast a
        // test and are cleared before the next one builds its canvas.
        Input::Reset();
        TouchControls::Reset();
        TouchLayout::Reset();
        SdlFingers::Reset();
        UiSafeArea::ClearInsets();
        // Window units and pixels match here, so an SDL point is one pixel. Setting it for each
        // test also undoes the half-size window that the high-density test uses.
        SdlPointer::SetScreen({1920, 1080}, {1920, 1080});
        Input::InstallFrameHook();
        TouchLayout::InstallFrameHook();
        receiver = GameObject::Create("ScriptManager")->AddComponent<ClickLog>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    void TearDown() override
    {
        UiSafeArea::ClearInsets();
        TouchLayout::Reset();
        TouchControls::Reset();
        EngineFixture::TearDown();
    }

    Button* MakeButton(const char* name, float x, float y, float w, float h)
    {
        GameObject* object = MakeBox(name, canvas, x, y, w, h);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->target = receiver->gameObject();
        button->method = "Take";
        button->argumentKind = ButtonArgument::String;
        // The button passes its own name, so a press on "Home" is logged as "Take Home" and tests
        // can tell which button was hit.
        button->stringArgument = name;
        return button;
    }

    // A stick at the lower left and Jump near it; the look area is the right half.
    static void UseLayout()
    {
        std::string error;
        auto layout = TouchLayoutReader::Parse(R"({
            "stick": {"anchor": [0, 0], "offset": [200, 200], "radius": 100},
            "look": {"axisX": "Mouse X", "axisY": "Mouse Y", "scale": 1},
            "buttons": [{"control": "Jump", "anchor": [0, 0], "offset": [500, 200], "radius": 60}]})",
            error);
        // This guards the dereference below. An ASSERT leaves just this helper, not the test that
        // called it, and needs the helper to return void.
        ASSERT_TRUE(layout) << error;
        TouchLayout::SetLayout(*layout);
        // At one pixel per dp the offsets in the JSON read as pixels: the stick's centre is at
        // 200, 200 and Jump's at 500, 200.
        TouchLayout::SetPixelsPerDp(1.0f);
    }

    // Screen pixels (bottom-left origin) as the 0..1, top-left finger coordinates SDL sends.
    void SendFinger(Uint32 type, SDL_FingerID finger, Vector2 at)
    {
        // For example, 200, 200 becomes x 200 / 1920 = 0.104 and y 1 - 200 / 1080 = 0.815, as SDL
        // counts y downwards.
        const SDL_Event event = Finger(type, finger, at.x / 1920.0f, 1.0f - at.y / 1080.0f);
        // A finger event goes to both handlers, SdlInput first. Click below uses the pointer
        // handler alone.
        SdlInput::HandleEvent(event);
        pointers.HandleEvent(event);
    }
    void Click(int x, int y)
    {
        pointers.HandleEvent(MouseButton(x, y, true));
        pointers.HandleEvent(MouseButton(x, y, false));
    }
    static Vector2 Move()
    {
        return {TouchControls::GetAxis("Joystick Move X"), TouchControls::GetAxis("Joystick Move Y")};
    }

    UiPointerInput pointers;
    ClickLog* receiver = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(UiPointerInputTest, MouseClickOnAButtonCallsItsMethodOnce)
{
    // Near the top of the screen: SDL's y of 50 is the UI's 1030.
    MakeButton("Home", 100, 1000, 200, 60);
    // SDL's 1040 is the UI's 40, far below the button's 1000 to 1060. A handler that forgot to
    // flip y would hit it here.
    Click(150, 1040);
    EXPECT_TRUE(receiver->calls.empty()) << "the point mirrored top to bottom misses";
    Click(150, 50);
    EXPECT_EQ(receiver->calls, std::vector<std::string> {"Take Home"});
    // Only the left button clicks.
    pointers.HandleEvent(MouseButton(150, 50, true, SDL_BUTTON_RIGHT));
    pointers.HandleEvent(MouseButton(150, 50, false, SDL_BUTTON_RIGHT));
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(UiPointerInputTest, HighDensityWindowClicksWhereTheCursorIs)
{
    // The window is 960 x 540 units over 1920 x 1080 pixels, so the click at 450, 270 lands on
    // pixel 900, 540, inside the button's 800 to 1000 by 500 to 600. Unscaled, it would miss.
    SdlPointer::SetScreen({960, 540}, {1920, 1080});
    MakeButton("Play", 800, 500, 200, 100);
    Click(450, 270);  // the window's middle, in its own units
    EXPECT_EQ(receiver->calls, std::vector<std::string> {"Take Play"});
}

TEST_F(UiPointerInputTest, MouseDragMovesASliderAlongWithIt)
{
    auto* slider = MakeBox("Sensitivity", canvas, 400, 500, 1000, 40)->AddComponent<Slider>();
    // SDL's y of 560 is the UI's 520, half way up the track, and x 400 is its left end, hence the
    // value 0.
    pointers.HandleEvent(MouseButton(400, 560, true));
    EXPECT_FLOAT_EQ(slider->value, 0.0f);
    // (900 - 400) / 1000 is 0.5. The y of 300 is the UI's 780, well above the track, so the drag
    // must hold on to the slider once it has been pressed.
    pointers.HandleEvent(MouseMotion(900, 300, 500, -260));
    EXPECT_FLOAT_EQ(slider->value, 0.5f) << "follows across, off the track too";
    pointers.HandleEvent(MouseMotion(1150, 300, 250, 0));
    pointers.HandleEvent(MouseButton(1150, 300, false));
    // Followed after the release, x 1400 would have taken the slider to 1.0 instead of leaving it
    // at 0.75.
    pointers.HandleEvent(MouseMotion(1400, 560, 250, 260));
    EXPECT_FLOAT_EQ(slider->value, 0.75f) << "released: the slider stays";
}

TEST_F(UiPointerInputTest, MouseLookingAroundPointsAtNoButton)
{
    // The button fills the screen, so a miss cannot explain an empty log; only the relative mouse
    // mode can.
    MakeButton("Resume", 0, 0, 1920, 1080);
    SdlInput::SetRelativeMouse(true);
    Click(960, 540);
    // The mode is set by a static call, so the test puts it back itself.
    SdlInput::SetRelativeMouse(false);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(UiPointerInputTest, TouchOnTheStickMovesAndReleaseRecentres)
{
    UseLayout();
    SendFinger(SDL_FINGERDOWN, 71, {200, 200});
    // 70 each way is a pull of about 99, just within the stick's radius of 100, and along the
    // diagonal, so both axes must come out equal.
    SendFinger(SDL_FINGERMOTION, 71, {270, 270});
    Step();
    EXPECT_NEAR(Move().x, Move().y, 1e-4f);
    EXPECT_GT(Move().x, 0.5f);
    SendFinger(SDL_FINGERUP, 71, {270, 270});
    Step();
    EXPECT_EQ(Move(), Vector2(0, 0));
}

TEST_F(UiPointerInputTest, FingersTakeTouchControlsThenUiButtonsThenTheLookArea)
{
    UseLayout();
    // A HUD button in the look area, and one under the Jump button.
    MakeButton("Pause", 1700, 900, 150, 150);
    // This box spans 400 to 600 by 100 to 300 and so holds the whole Jump circle, centre 500, 200
    // and radius 60. A touch there could go to either.
    MakeButton("Hidden", 400, 100, 200, 200);
    // x 1750 is in the right half, so the look area could claim this finger too; the HUD button
    // comes first.
    SendFinger(SDL_FINGERDOWN, 1, {1750, 950});
    SendFinger(SDL_FINGERUP, 1, {1750, 950});
    EXPECT_EQ(receiver->calls, std::vector<std::string> {"Take Pause"});

    SendFinger(SDL_FINGERDOWN, 2, {500, 200});
    // The step falls between down and up, so that the press is seen while the finger is still
    // held.
    Step();
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump"));
    SendFinger(SDL_FINGERUP, 2, {500, 200});
    // The one call is still Pause's from above.
    EXPECT_EQ(receiver->calls.size(), 1u) << "the touch control over the HUD took it";

    // No button or control lies here, so the finger looks around: 30 pixels to the right at scale
    // 1 gives an axis of 30.
    SendFinger(SDL_FINGERDOWN, 3, {1200, 500});
    SendFinger(SDL_FINGERMOTION, 3, {1230, 500});
    Step();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Mouse X"), 30.0f);
}

TEST_F(UiPointerInputTest, SafeAreaMovesTheUiAndTheControlsInward)
{
    UseLayout();
    UiSafeArea::SetInsets(100, 0, 0, 50);
    MakeButton("Corner", 0, 0, 80, 80);
    // This is the UI's 20, 20, which the button would cover without insets. With 100 on the left
    // and 50 at the bottom it starts at 100, 50, so the next click, at the UI's 120, 70, hits it.
    Click(20, 1060);
    EXPECT_TRUE(receiver->calls.empty()) << "under the notch";
    Click(120, 1010);
    EXPECT_EQ(receiver->calls, std::vector<std::string> {"Take Corner"});
    // The stick's centre of 200, 200 is now 300, 250, so a finger there pulls nowhere. Had the
    // stick stayed put, x would be far from 0.
    SendFinger(SDL_FINGERDOWN, 1, {300, 250});
    Step();
    EXPECT_NEAR(Move().x, 0.0f, 1e-4f) << "the stick's centre moved with the safe area";
}

TEST_F(UiPointerInputTest, LosingFocusLetsGoOfEveryFinger)
{
    UseLayout();
    SendFinger(SDL_FINGERDOWN, 1, {500, 200});
    Step();
    EXPECT_TRUE(TouchControls::GetButton("Jump"));
    // No finger-up is sent: losing focus alone has to release the held control, and the next step
    // shows it.
    pointers.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Step();
    EXPECT_FALSE(TouchControls::GetButton("Jump"));
}

}  // namespace
