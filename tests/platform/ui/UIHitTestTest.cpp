// What a tap lands on, and how presses, releases and drags become clicks and slider values.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHitTest.h"

namespace {

// Each test builds a small canvas and drives one UIHitTest by hand with pointer calls. That object
// remembers the press between calls, so the order of down, move and up is what is being tested.
class UIHitTestTest : public EngineFixture {
protected:
    static std::string NameAt(const UIHitTest& hits, Vector2 point)
    {
        // The result's object is null when the point lands on nothing, so it is checked before the
        // name is read.
        GameObject* object = hits.Raycast(point).object;
        return object ? object->name : "nothing";
    }

    // A button with an image face, counting its clicks.
    Button* MakeButton(const char* name, GameObject* parent, float x, float y, float w, float h)
    {
        // The panel's Image is what the pointer hits; a bare box would let the tap through.
        auto* button = MakePanel(name, parent, x, y, w, h)->AddComponent<Button>();
        // The listener keeps the name pointer and not a copy of the text, so names must outlive
        // the button. The string literals passed here do.
        button->onClickExtra.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Only the slider test sets a screen size. The others expect pointer positions to match the
    // box coordinates one to one.
    UIHitTest hits;
    std::vector<std::string> clicks;
};

TEST_F(UIHitTestTest, TopmostPanelWinsBySortingOrderThenHierarchy)
{
    // Made first, drawn last: sorting order, not creation order, decides between canvases.
    GameObject* pause = MakeCanvas("PauseCanvas", 1);
    GameObject* hud = MakeCanvas("HudCanvas", 0);
    MakePanel("PausePanel", pause, 800, 400, 300, 300);
    GameObject* map = MakePanel("Map", hud, 0, 0, 600, 600);
    MakePanel("MapMarker", map, 100, 100, 50, 50);
    MakePanel("Compass", hud, 500, 500, 200, 200);  // a later sibling: over Map, and over Map's marker

    // The point (550, 550) lies in both Map, which spans 0 to 600, and Compass, which spans 500 to
    // 700, so it shows that the later sibling wins.
    const std::pair<Vector2, const char*> cases[] = {
        {{50, 50}, "Map"}, {{120, 120}, "MapMarker"}, {{550, 550}, "Compass"}, {{850, 450}, "PausePanel"},
        {{1500, 900}, "nothing"}, {{600, 600}, "Compass"},  // edges count as inside
    };
    for (auto [point, name] : cases) EXPECT_EQ(NameAt(hits, point), name) << point.x << "," << point.y;
}

TEST_F(UIHitTestTest, InactiveObjectsAndNonTargetsLetThePointerThrough)
{
    GameObject* canvas = MakeCanvas("Canvas");
    // Made first, so it lies beneath the others. Each later panel covers the same square and would
    // be named instead if it took the pointer.
    MakePanel("Back", canvas, 0, 0, 500, 500);
    GameObject* inactive = MakePanel("Closed", canvas, 0, 0, 500, 500);
    GameObject* glass = MakePanel("Glass", canvas, 0, 0, 500, 500);
    GameObject* disabled = MakePanel("Disabled", canvas, 0, 0, 500, 500);
    MakeBox("LayoutOnly", canvas, 0, 0, 500, 500);
    inactive->SetActive(false);
    glass->GetComponent<Image>()->raycastTarget = false;
    disabled->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(NameAt(hits, {100, 100}), "Back");
    // Switching off the canvas takes its children with it, including the panel that was hit a
    // moment ago.
    canvas->SetActive(false);
    EXPECT_EQ(NameAt(hits, {100, 100}), "nothing");
}

TEST_F(UIHitTestTest, ClickNeedsPressAndReleaseOnTheSameButton)
{
    GameObject* canvas = MakeCanvas("Canvas");
    Button* resume = MakeButton("Resume", canvas, 0, 0, 100, 100);
    MakeButton("Quit", canvas, 200, 0, 100, 100);

    // Resume spans x 0 to 100 and Quit 200 to 300, so the release at 250 lands on a real button
    // that was never pressed.
    hits.PointerDown({50, 50});
    EXPECT_TRUE(resume->isPressed);
    hits.PointerUp({250, 50});
    EXPECT_TRUE(clicks.empty()) << "released on another button";

    hits.PointerDown({50, 50});
    // Sliding off does not end the press. Resume still owns it, so coming back and releasing there
    // counts as a click.
    hits.PointerMove({250, 50});
    EXPECT_FALSE(resume->isPressed) << "looks pressed only while the pointer is on it";
    hits.PointerMove({60, 60});
    EXPECT_TRUE(resume->isPressed);
    hits.PointerUp({60, 60});
    EXPECT_EQ(clicks, std::vector<std::string> {"Resume"});
    EXPECT_FALSE(resume->isPressed);
    EXPECT_TRUE(resume->isHovered) << "the mouse is still over it";

    hits.PointerUp({250, 50});
    EXPECT_EQ(clicks.size(), 1u) << "a release with no press clicks nothing";
}

TEST_F(UIHitTestTest, LabelPassesTheTapToItsButtonAndDisabledButtonBlocks)
{
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Under", canvas, 0, 0, 300, 300);
    Button* play = MakeButton("Play", canvas, 0, 0, 200, 100);
    // The caption covers (10, 10) to (60, 30), so the tap at (20, 20) meets the text first. It has
    // no button of its own, and the press goes up to its parent, Play.
    MakeBox("Caption", play->gameObject(), 10, 10, 50, 20)->AddComponent<Text>();

    hits.PointerDown({20, 20});
    hits.PointerUp({20, 20});
    EXPECT_EQ(clicks, std::vector<std::string> {"Play"});

    // The count must stay at 1: neither Play, which is greyed, nor Under, which lies beneath the
    // same point, may add a click.
    play->interactable = false;
    hits.PointerDown({20, 20});
    hits.PointerUp({20, 20});
    EXPECT_EQ(clicks.size(), 1u) << "the greyed button still covers the one under it";
}

TEST_F(UIHitTestTest, FingersPressTheirOwnButtons)
{
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Fire", canvas, 0, 0, 100, 100);
    MakeButton("Jump", canvas, 200, 0, 100, 100);
    // The second argument tells the fingers apart. Finger 1 goes down and up while finger 0 is
    // still held, and neither press may replace the other. Cancelling finger 0 ends its press
    // without a click, so only Jump is heard.
    hits.PointerDown({50, 50}, 0);
    hits.PointerDown({250, 50}, 1);
    hits.PointerUp({250, 50}, 1);
    hits.PointerCancel(0);
    EXPECT_EQ(clicks, std::vector<std::string> {"Jump"});
}

TEST_F(UIHitTestTest, SliderValueFollowsTheDraggingPointer)
{
    hits.SetScreenSize(1280, 720);  // reference pixels are 2/3 of a screen pixel here
    GameObject* canvas = MakeCanvas("Canvas");
    // In screen pixels 150 becomes 100 and the width of 600 becomes 400, so the slider covers x
    // 100 to 500 and y 100 to 140.
    auto* slider = MakePanel("SensitivitySlider", canvas, 150, 150, 600, 60)->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChangedExtra.AddListener([&](float v) { heard.push_back(v); });

    // On screen the slider runs from x = 100 to x = 500.
    hits.PointerDown({300, 120});
    // The press alone already sets the value: (300 - 100) / 400 is half of the range of 10.
    EXPECT_EQ(slider->value, 5.0f);
    EXPECT_TRUE(slider->isPressed);
    hits.PointerMove({400, 300});  // off the slider, still dragging
    // (400 - 100) / 400 of 10 is 7.5. The pointer's height of 300 is far above the slider and
    // makes no difference once the drag has begun.
    EXPECT_EQ(slider->value, 8.0f) << "7.5 rounds to even";
    hits.PointerMove({900, 120});
    // Past either end the value stops at the limit, here 10 and then 0.
    EXPECT_EQ(slider->value, 10.0f);
    hits.PointerMove({0, 120});
    EXPECT_EQ(slider->value, 0.0f);
    hits.PointerUp({0, 120});
    hits.PointerMove({300, 120});
    EXPECT_EQ(slider->value, 0.0f) << "released: the value stays";
    // There is one entry for each change of value. The release and the move after it add none.
    EXPECT_EQ(heard, (std::vector<float> {5, 8, 10, 0}));
}

}  // namespace
