// Slider values stay in range and whole when asked, however they are set; changes are announced once.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"

namespace {

class SliderTest : public EngineFixture { };

TEST_F(SliderTest, ValueIsClampedAndRoundedOnEverySet)
{
    // One slider goes through all the rows, so each starts from the value the last one left. The
    // range and the whole-number flag are set before SetValue, which applies them: 7 in the range
    // 1 to 3 becomes 3.
    const struct {
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {0, 1, false, 1.5f, 1},
        {0, 1, false, -1, 0},
        {0, 1, false, 0.25f, 0.25f},
        {0, 10, true, 2.5f, 2},  // halves to even, as every read-out of the game rounds
        {0, 10, true, 3.5f, 4},
        {0, 10, true, 6.4f, 6},
        {1, 3, true, 7, 3},
    };
    GameObject* object = GameObject::Create("Slider");
    auto* slider = object->AddComponent<Slider>();
    for (const auto& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value, c.expected) << c.set << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(SliderTest, ValueFromSceneDataIsBroughtIntoRangeWhenTheSliderWakes)
{
    // Construction is held open while the fields are filled in, as when a scene loads. The slider
    // must not settle its value before the range has arrived.
    World::Get().BeginConstruction();
    auto* slider = GameObject::Create("PlayerHealthSlider")->AddComponent<Slider>();
    SetField(*slider, "maxValue", 100.0f);
    SetField(*slider, "wholeNumbers", true);
    // This writes straight into the field and bypasses SetValue, so for now the value is neither
    // in range nor whole.
    SetField(*slider, "value", 140.5f);
    World::Get().EndConstruction();
    EXPECT_EQ(slider->value, 100.0f);
}

TEST_F(SliderTest, ChangesAreAnnouncedOnceToTheBoundCallAndListeners)
{
    GameObject* manager = GameObject::Create("ScriptManager");
    auto* receiver = manager->AddComponent<UiReceiver>();
    auto* slider = GameObject::Create("SoundSlider")->AddComponent<Slider>();
    SetReference(*slider, "target", manager);
    SetField(*slider, "method", std::string("TakeFloat"));
    std::vector<float> heard;
    // Listeners get the new value as a float, while the receiver records it as text. The two lists
    // check the two routes separately.
    slider->onValueChangedExtra.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(0.5f);
    slider->SetValue(0.5f);  // no change, no call
    slider->SetValue(2.0f);  // clamped to 1
    slider->SetValue(3.0f);  // still 1
    // The value does change here, from 1 to 0, yet neither list below may gain an entry.
    slider->SetValueWithoutNotify(0.0f);
    // std::to_string prints a float with six decimals, hence the trailing zeros.
    EXPECT_EQ(receiver->calls, (std::vector<std::string> {"TakeFloat 0.500000", "TakeFloat 1.000000"}));
    EXPECT_EQ(heard, (std::vector<float> {0.5f, 1.0f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue)
{
    GameObject* object = GameObject::Create("MusicSlider");
    auto* slider = object->AddComponent<Slider>();
    auto* fill = GameObject::Create("Fill", object)->AddComponent<RectTransform>();
    auto* handle = GameObject::Create("Handle", object)->AddComponent<RectTransform>();
    fill->anchorMin = {0, 0};
    slider->fillRect = fill;
    slider->handleRect = handle;
    // The range is widened before the value is set; with the default maximum of 1, the 3 would be
    // clamped.
    slider->maxValue = 4;
    slider->SetValue(3);
    // The value is 3 of 4, so the fill ends at 0.75 of its parent's width. The handle has both
    // anchors moved to that same point, so it travels without stretching.
    EXPECT_EQ(fill->anchorMax.x, 0.75f);
    EXPECT_EQ(handle->anchorMin.x, 0.75f);
    EXPECT_EQ(handle->anchorMax.x, 0.75f);
}

}  // namespace
