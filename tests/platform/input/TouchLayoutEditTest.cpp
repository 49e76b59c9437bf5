// The player's touch layout: mirrored for the left hand, scaled from its anchors but never below
// 48 dp a target or 8 dp between two, edited by dragging and pinching within those same rules,
// kept in the player's file and read back over the shipped layout, which a reset brings back.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/input/TouchLayoutEditor.h"
#include "platform/input/TouchLayoutReader.h"
#include "platform/input/TouchLayoutWriter.h"

namespace fs = std::filesystem;

namespace {

// On a 1000x500 screen at one pixel per dp: the stick at (100, 100), Fire at (300, 100), both
// from the lower left, and Jump 60 dp in from the lower right; the look area is the right half.
const char* const layoutText = R"({
    "stick": {"anchor": [0, 0], "offset": [100, 100], "radius": 50},
    "look": {},
    "buttons": [{"control": "Fire", "anchor": [0, 0], "offset": [300, 100], "radius": 30},
                {"control": "Jump", "anchor": [1, 0], "offset": [-60, 60], "radius": 30}]})";
constexpr int Stick = 0, Fire = 1, Jump = 2;

class TouchLayoutEditTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        TouchLayout::Reset();
        std::string pattern = (fs::temp_directory_path() / "hw-touch-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        std::ofstream(folder / "shipped.json") << layoutText;
        ASSERT_TRUE(TouchLayout::Load(folder / "shipped.json"));
        TouchLayout::SetPixelsPerDp(1.0f);
        TouchLayout::SetScreen({{0, 0}, {1000, 500}});
    }
    void TearDown() override
    {
        TouchLayout::Reset();
        TouchControls::Reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        EngineFixture::TearDown();
    }

    static TouchLayout::Place At(int target) { return TouchLayout::Places().at(static_cast<size_t>(target)); }
    // Every target at least 48 dp across, 8 dp from the others and on the screen.
    static void ExpectRulesKept(const char* what)
    {
        const auto places = TouchLayout::Places();
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_GE(places[i].radius, 24.0f - 0.01f) << what << ": target " << i;
            EXPECT_GE(places[i].center.x - places[i].radius, -0.5f) << what;
            EXPECT_LE(places[i].center.x + places[i].radius, 1000.5f) << what;
            EXPECT_GE(places[i].center.y - places[i].radius, -0.5f) << what;
            for (size_t j = i + 1; j < places.size(); ++j)
                EXPECT_GE(Vector2::Distance(places[i].center, places[j].center) - places[i].radius
                        - places[j].radius,
                    8.0f - 0.5f)
                    << what << ": targets " << i << " and " << j;
        }
    }

    fs::path folder;
};

TEST_F(TouchLayoutEditTest, LeftHandedPutsTheStickRightAndTheLookAreaLeft)
{
    TouchLayout::SetMirrored(true);
    EXPECT_EQ(At(Stick).center, Vector2(900, 100));
    EXPECT_EQ(At(Fire).center, Vector2(700, 100));
    EXPECT_EQ(At(Jump).center, Vector2(60, 60));
    EXPECT_EQ(TouchLayout::LookArea(), (TouchArea {{0, 0}, {500, 500}}));
    // The stick still pushes the way the thumb goes.
    ASSERT_TRUE(TouchLayout::PressControl(0, {900, 100}));
    TouchLayout::MoveFinger(0, {950, 100});
    EXPECT_NEAR(TouchControls::GetAxis("Joystick Move X"), 1.0f, 1e-5f);
}

TEST_F(TouchLayoutEditTest, ScaleGrowsTheLayoutFromItsAnchorsButNeverBreaksTheRules)
{
    const struct {
        float wanted;
        float low, high;  // the scale applied
    } cases[] = {
        {1.25f, 1.25f, 1.25f},
        {0.9f, 0.9f, 0.9f},
        // Fire's 30 dp radius reaches the smallest target at 0.8.
        {0.5f, 0.799f, 0.801f},
        // Grown this far, Fire and Jump would crowd each other across the screen.
        {3.0f, 1.0f, 2.999f},
    };
    for (const auto& c : cases) {
        TouchLayout::SetScale(c.wanted);
        EXPECT_GE(TouchLayout::Scale(), c.low) << c.wanted;
        EXPECT_LE(TouchLayout::Scale(), c.high) << c.wanted;
        ExpectRulesKept("scaled");
    }
    TouchLayout::SetScale(1.25f);
    EXPECT_EQ(At(Stick).center, Vector2(125, 125));
    EXPECT_FLOAT_EQ(At(Stick).radius, 62.5f);
    EXPECT_EQ(At(Jump).center, Vector2(925, 75)) << "from its own corner";
}

TEST_F(TouchLayoutEditTest, ADraggedControlStaysOnTheScreenAndClearOfItsNeighbours)
{
    const struct {
        const char* what;
        Vector2 to;
        Vector2 lands;
    } cases[] = {
        {"to open ground", {500, 300}, {500, 300}},
        {"past the top left corner", {-50, 600}, {30, 470}},
        {"onto the stick", {160, 100}, {188, 100}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(TouchLayout::Load(folder / "shipped.json"));
        TouchLayout::MoveTarget(Fire, c.to);
        EXPECT_NEAR(At(Fire).center.x, c.lands.x, 0.05f) << c.what;
        EXPECT_NEAR(At(Fire).center.y, c.lands.y, 0.05f) << c.what;
        ExpectRulesKept(c.what);
    }
}

TEST_F(TouchLayoutEditTest, ResizingStopsAt48DpAcrossAndWhereTheRoomEnds)
{
    const struct {
        float radius;
        float becomes;
    } cases[] = {
        {10.0f, 24.0f},
        {45.0f, 45.0f},
        // 100 dp from the bottom edge; the stick would leave more (200 - 50 - 8).
        {400.0f, 100.0f},
    };
    for (const auto& c : cases) {
        TouchLayout::ResizeTarget(Fire, c.radius);
        EXPECT_FLOAT_EQ(TouchLayout::TargetRadiusDp(Fire), c.becomes) << c.radius;
        ExpectRulesKept("resized");
    }
}

TEST_F(TouchLayoutEditTest, TheEditorDragsByTheGrabbedPointAndPinchesWithASecondFinger)
{
    TouchLayoutEditor hands;
    hands.Press(0, {310, 110});
    EXPECT_EQ(hands.Selected(), Fire);
    hands.Move(0, {510, 310});
    EXPECT_EQ(At(Fire).center, Vector2(500, 300)) << "the grabbed point stays under the finger";
    hands.Press(1, {510, 350});
    hands.Move(1, {510, 370});
    EXPECT_FLOAT_EQ(TouchLayout::TargetRadiusDp(Fire), 45.0f)
        << "fingers 40 then 60 apart: half as big again";
    hands.Release(1);
    hands.Release(0);
    hands.Grow(TouchLayoutEditor::StepDp);
    EXPECT_FLOAT_EQ(TouchLayout::TargetRadiusDp(Fire), 49.0f);
    EXPECT_TRUE(hands.Changed());
    hands.Press(2, {700, 450});
    EXPECT_EQ(hands.Selected(), Fire) << "a press beside every control keeps the selection";
}

TEST_F(TouchLayoutEditTest, TheEditedLayoutIsKeptInThePlayersFileAndReadBackOverTheShippedOne)
{
    // Edited left-handed and grown: the file keeps the layout itself, which reads back the same
    // whichever hand the player holds it in later.
    TouchLayout::SetMirrored(true);
    TouchLayout::SetScale(1.25f);
    TouchLayout::MoveTarget(Fire, {400, 300});
    TouchLayout::ResizeTarget(Jump, 40.0f);
    const fs::path file = folder / "touch_layout.json";
    std::ofstream(file) << TouchLayoutWriter::ToText(TouchLayout::Layout());

    TouchLayout::ResetToShipped();
    TouchLayout::SetMirrored(false);
    TouchLayout::SetScale(1.0f);
    EXPECT_EQ(At(Fire).center, Vector2(300, 100)) << "reset";
    ASSERT_TRUE(TouchLayout::LoadPlayerFile(file));
    EXPECT_NEAR(At(Fire).center.x, (1000 - 400) / 1.25f, 0.01f)
        << "the player's file over the shipped layout";
    EXPECT_NEAR(At(Fire).center.y, 300 / 1.25f, 0.01f);
    EXPECT_FLOAT_EQ(At(Jump).radius, 40.0f);
    EXPECT_EQ(TouchLayout::Shipped().buttons[0].place.offset, Vector2(300, 100)) << "the shipped one is kept";
}

TEST_F(TouchLayoutEditTest, APlayersLayoutThatBreaksTheRulesIsRefusedAndTheShippedOneStays)
{
    const fs::path file = folder / "touch_layout.json";
    EXPECT_FALSE(TouchLayout::LoadPlayerFile(file)) << "no file, no fault";
    std::ofstream(file) << R"({"buttons": [{"control": "Fire", "radius": 20}]})";
    LogCapture log;
    EXPECT_FALSE(TouchLayout::LoadPlayerFile(file));
    EXPECT_EQ(log.CountMentions(file.string()), 1u);
    EXPECT_EQ(log.CountMentions("under 48 dp"), 1u);
    EXPECT_EQ(TouchLayout::Places().size(), 3u);
    EXPECT_TRUE(fs::exists(file)) << "the player's file is left as it is";
}

TEST_F(TouchLayoutEditTest, EditModeShowsTheControlsWhateverTheDeviceAndFingersNoLongerPressThem)
{
    TouchLayout::SetTouchInUse(false);
    TouchLayout::SetEnabled(false);
    EXPECT_FALSE(TouchLayout::Visible());
    TouchLayout::SetEditing(true);
    EXPECT_TRUE(TouchLayout::Visible()) << "shown in the menu and with a pad in use";
    TouchLayout::SetEnabled(true);
    EXPECT_FALSE(TouchLayout::PressControl(0, {300, 100}));
    TouchLayout::SelectTarget(Fire);
    EXPECT_TRUE(At(Fire).held) << "the selected control shows as held";
    TouchLayout::SetEditing(false);
    EXPECT_FALSE(TouchLayout::Visible());
}

}  // namespace
