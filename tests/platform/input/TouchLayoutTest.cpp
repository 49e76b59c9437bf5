// The on-screen touch controls: the shipped layout fits phones, a bad layout is refused with the
// entry named, and fingers own the control they land on until lifted.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/input/TouchLayoutReader.h"

namespace {

const char* const shippedLayout = "assets/input/touch_layout.json";

// A stick at (100, 100) with radius 50 and a Fire button at (300, 100) with radius 30, on a
// 1000x500 screen at one pixel per dp; the look area is the right half.
const char* const smallLayout = R"({
    "stick": {"anchor": [0, 0], "offset": [100, 100], "radius": 50, "deadZone": 0.2},
    "look": {"axisX": "Joystick Look X", "axisY": "Joystick Look Y", "scale": 0.5},
    "buttons": [{"control": "Fire", "anchor": [0, 0], "offset": [300, 100], "radius": 30}]})";

class TouchLayoutTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        TouchLayout::Reset();
        Input::InstallFrameHook();
        TouchLayout::InstallFrameHook();
    }
    void TearDown() override
    {
        TouchLayout::Reset();
        TouchControls::Reset();
        EngineFixture::TearDown();
    }

    // Parses the text directly, without a file. At one pixel per dp with the screen's corner at
    // zero, the offsets in the layout are also the finger positions the tests use. A failed ASSERT
    // leaves only this helper, not the calling test.
    static void UseSmallLayout()
    {
        std::string error;
        auto layout = TouchLayoutReader::Parse(smallLayout, error);
        ASSERT_TRUE(layout) << error;
        TouchLayout::SetLayout(*layout);
        TouchLayout::SetPixelsPerDp(1.0f);
        TouchLayout::SetScreen({{0, 0}, {1000, 500}});
    }
    // Needs no Step(): the stick's push can be read as soon as its finger has moved.
    static Vector2 Move()
    {
        return {TouchControls::GetAxis("Joystick Move X"), TouchControls::GetAxis("Joystick Move Y")};
    }
};

TEST_F(TouchLayoutTest, ShippedLayoutKeepsTargetsLargeAndApartOnEveryScreen)
{
    ASSERT_TRUE(TouchLayout::Load(shippedLayout));
    // The density turns pixels into the room the layout really has: 1760x990 at 2.75 is 640x360
    // dp, while 1920x1080 at 0.6 is 3200x1800 dp.
    const struct {
        const char* screen;
        Vector2 pixels;
        float pixelsPerDp;
    } screens[] = {
        {"small phone, 640x360 dp", {1760, 990}, 2.75f},
        {"wide phone, 2400x1080", {2400, 1080}, 2.625f},
        {"tablet, 2048x1536", {2048, 1536}, 2.0f},
        {"desktop touch screen", {1920, 1080}, 0.6f},
    };
    for (const auto& s : screens) {
        // A new capture for each screen, opened before the size is set, so that a warning raised
        // while placing the controls is counted against the screen that caused it.
        LogCapture log;
        TouchLayout::SetPixelsPerDp(s.pixelsPerDp);
        TouchLayout::SetScreen({{0, 0}, s.pixels});
        const auto places = TouchLayout::Places();
        ASSERT_EQ(places.size(), 9u) << "the stick and eight buttons";
        const float dp = s.pixelsPerDp;
        // Places are in pixels, so the dp limits are scaled first: at 2.75, 48 dp is 132 pixels
        // and 8 dp is 22. The 0.01 allows for float rounding. Starting the inner loop at i + 1
        // checks each pair once.
        for (size_t i = 0; i < places.size(); ++i) {
            const auto& a = places[i];
            EXPECT_GE(a.radius * 2, 48 * dp - 0.01f) << s.screen << ": " << a.label;
            EXPECT_TRUE(a.center.x - a.radius >= 0 && a.center.x + a.radius <= s.pixels.x
                && a.center.y - a.radius >= 0 && a.center.y + a.radius <= s.pixels.y)
                << s.screen << ": " << a.label << " is off the screen";
            for (size_t j = i + 1; j < places.size(); ++j) {
                const auto& b = places[j];
                // The gap is measured between rims: the distance of the centres less both radii.
                EXPECT_GE(Vector2::Distance(a.center, b.center) - a.radius - b.radius, 8 * dp - 0.01f)
                    << s.screen << ": " << a.label << " and " << b.label;
            }
        }
        EXPECT_EQ(log.CountMentions("crowd"), 0u) << s.screen;
    }
}

TEST_F(TouchLayoutTest, BadLayoutIsRefusedNamingTheEntry)
{
    // Each layout breaks one rule. Where a key is left out its default counts: the two buttons 70
    // dp apart have the default radius of 32, which leaves 70 - 32 - 32 = 6 dp. A look area from
    // 0.5 to 0.5 has no width, and a dead zone of 1 would leave the stick no travel.
    const struct {
        const char* layout;
        const char* error;
    } cases[] = {
        {R"({"buttons": [{"control": "Fire2"}]})", "buttons[0].control: no button named 'Fire2'"},
        {R"({"stick": {"axisX": "Joystick Move Z"}})", "stick.axisX: no axis named 'Joystick Move Z'"},
        {R"({"buttons": [{"control": "Jump", "radius": 20}]})",
            "buttons[0].radius: 20 dp makes a target under 48 dp"},
        {R"({"buttons": [{"control": "Jump", "offset": [0, 0]}, {"control": "Use", "offset": [70, 0]}]})",
            "buttons[0] (Jump) and buttons[1] (Use) are 6 dp apart"},
        {R"({"buttons": [{"control": "Jump", "anchor": [1.5, 0]}]})",
            "buttons[0].anchor: expected fractions"},
        {R"({"look": {"areaMin": [0.5, 0], "areaMax": [0.5, 1]}})", "look: areaMin must lie below and left"},
        {R"({"stick": {"deadZone": 1}})", "stick.deadZone"},
        {R"({"buttons": [{"control": "Jump", "size": 40}]})", "buttons[0]: unknown key 'size'"},
        {R"({"buttons": {}})", "buttons: expected a list"},
        {R"({"stick": )", "parse error"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message from an earlier case can't satisfy this one.
        // The expected text need only be part of the message.
        std::string error;
        EXPECT_FALSE(TouchLayoutReader::Parse(c.layout, error)) << c.layout;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(TouchLayoutTest, MissingFileIsLoggedByPathAndLeavesNoControls)
{
    // A good layout goes in first, so the empty list at the end shows that a failed Load drops the
    // layout in use and does not keep it.
    ASSERT_TRUE(TouchLayout::Load(shippedLayout));
    LogCapture log;
    EXPECT_FALSE(TouchLayout::Load("assets/input/no_such_layout.json"));
    EXPECT_EQ(log.CountMentions("assets/input/no_such_layout.json"), 1u);
    EXPECT_TRUE(TouchLayout::Places().empty());
}

TEST_F(TouchLayoutTest, StickFollowsItsFingerWithinTheRimAndRecentresOnLift)
{
    UseSmallLayout();
    // The push is measured from the stick's centre, not from where the finger landed: 5 of 50 dp
    // is 0.1, under the dead zone of 0.2.
    ASSERT_TRUE(TouchLayout::PressControl(0, {105, 100}));
    EXPECT_EQ(Move(), Vector2(0, 0)) << "inside the dead zone";
    TouchLayout::MoveFinger(0, {100, 150});
    EXPECT_NEAR(Move().y, 1.0f, 1e-5f);
    // The finger owns the stick wherever it slides; the push stops at the rim.
    TouchLayout::MoveFinger(0, {600, 100});
    EXPECT_NEAR(Move().x, 1.0f, 1e-5f);
    // 40 of 50 dp to the left is 0.8. What lies beyond the dead zone is stretched over the full
    // range, so the push starts from zero at its edge and still reaches 1 at the rim.
    TouchLayout::MoveFinger(0, {60, 100});
    EXPECT_NEAR(Move().x, -0.75f, 1e-5f) << "(0.8 - 0.2) / 0.8";
    TouchLayout::LiftFinger(0);
    EXPECT_EQ(Move(), Vector2(0, 0));
}

TEST_F(TouchLayoutTest, MoveAndLookAtOnceWithTwoFingers)
{
    UseSmallLayout();
    ASSERT_TRUE(TouchLayout::PressControl(3, {100, 100}));
    // A press that finds no control leaves the finger free, so the same finger can then start a
    // look.
    EXPECT_FALSE(TouchLayout::PressControl(4, {800, 300})) << "no control there";
    ASSERT_TRUE(TouchLayout::StartLook(4, {800, 300}));
    TouchLayout::MoveFinger(3, {150, 100});
    // Both moves fall within one frame and add up: (20, -8) dp in all, which the scale of 0.5
    // makes (10, -4). Unlike the stick, a look gives the movement since the last frame, not a
    // position.
    TouchLayout::MoveFinger(4, {810, 296});
    TouchLayout::MoveFinger(4, {820, 292});
    Step();
    EXPECT_NEAR(Move().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Joystick Look X"), 10.0f) << "20 dp at 0.5";
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Joystick Look Y"), -4.0f);
    Step();
    EXPECT_FLOAT_EQ(TouchControls::GetAxis("Joystick Look X"), 0.0f) << "a resting finger turns nothing";
    EXPECT_FALSE(TouchLayout::StartLook(5, {200, 300})) << "the left half does not look";
}

TEST_F(TouchLayoutTest, ButtonStaysHeldUntilItsLastFingerLifts)
{
    UseSmallLayout();
    ASSERT_TRUE(TouchLayout::PressControl(0, {300, 120}));
    Step();
    EXPECT_TRUE(TouchControls::GetButtonDown("Fire"));
    // Finger 0 is now far outside the button's 30 dp radius but still owns it. Finger 1 lands
    // before finger 0 lifts, so the hold has no break, and the up edge waits for the last of the
    // two.
    TouchLayout::MoveFinger(0, {600, 400});
    ASSERT_TRUE(TouchLayout::PressControl(1, {290, 100}));
    TouchLayout::LiftFinger(0);
    Step();
    EXPECT_TRUE(TouchControls::GetButton("Fire")) << "slid off, and a second finger holds it too";
    TouchLayout::LiftFinger(1);
    Step();
    EXPECT_TRUE(TouchControls::GetButtonUp("Fire"));
}

// Both points would be taken if the layout were on: the first is the stick's centre, the second
// lies in the look area. Controls and looking are refused separately, so both calls are checked.
TEST_F(TouchLayoutTest, SwitchedOffLayoutTakesNoFinger)
{
    UseSmallLayout();
    TouchLayout::SetEnabled(false);
    EXPECT_FALSE(TouchLayout::PressControl(0, {100, 100}));
    EXPECT_FALSE(TouchLayout::StartLook(1, {800, 300}));
}

}  // namespace
