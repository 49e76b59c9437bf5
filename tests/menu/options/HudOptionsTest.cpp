// The player's interface options on the HUD: the canvas scales within its own range (taps and
// drawing alike), the crosshair takes the chosen size and colour, and the colour-blind option
// runs the health bar from orange to blue while off leaves the scene's colour.
#include <gtest/gtest.h>

#include <functional>

#include "OptionsFixture.h"
#include "menu/options/CrosshairOptions.h"
#include "menu/options/HealthBarColours.h"
#include "menu/options/InterfaceScale.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

class HudOptionsTest : public OptionsFixture {
protected:
    // Compares each channel with a small tolerance, since blended colours are float results; what
    // names the case that failed.
    static void ExpectColor(Color seen, Color wanted, const char* what)
    {
        EXPECT_NEAR(seen.r, wanted.r, 1e-4f) << what;
        EXPECT_NEAR(seen.g, wanted.g, 1e-4f) << what;
        EXPECT_NEAR(seen.b, wanted.b, 1e-4f) << what;
        EXPECT_NEAR(seen.a, wanted.a, 1e-4f) << what;
    }
};

TEST_F(HudOptionsTest, TheCanvasScalesWithTheOptionWithinItsOwnRange)
{
    GameObject* hud = GameObject::Create("HUD Canvas");
    hud->AddComponent<Canvas>();
    InterfaceScale* scale = hud->AddComponent<InterfaceScale>();
    scale->maxScale = 1.5f;
    GameObject* chip = GameObject::Create("Coins", hud);
    RectTransform* rect = chip->AddComponent<RectTransform>();
    // Anchors and pivot all lie in the top left corner, with y running upwards, so the offset {30,
    // -30} puts the chip 30 units in from the left and 30 down from the top.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {30, -30};
    rect->sizeDelta = {200, 100};
    const struct {
        float option;  // 0: none chosen
        float scaled;
    } cases[] = {{0.0f, 1.0f}, {1.25f, 1.25f}, {0.75f, 0.75f}, {3.0f, 1.5f}};
    // The cases share one store and nothing clears it between them, so the row with no option
    // chosen has to come first.
    for (const auto& c : cases) {
        if (c.option > 0) PlayerPrefs::SetFloat("InterfaceScale", c.option);
        Step();
        EXPECT_NEAR(hud->GetComponent<Canvas>()->ScaleFactor(1920, 1080), c.scaled, 1e-4f) << c.option;
        const Rect onScreen = rect->ScreenRect(1920, 1080);
        EXPECT_NEAR(onScreen.width, 200 * c.scaled, 0.01f) << c.option;
        // The margin scales with the chip. At 0.75 the width is 150 and the top edge 1080 - 22.5 =
        // 1057.5; an option of 3 is held to 1.5, which gives 300 and 1035.
        EXPECT_NEAR(onScreen.yMax(), 1080 - 30 * c.scaled, 0.01f) << "still in its corner";
    }
    // The stored option is still 3, so lowering the limit alone must bring the applied scale down
    // on the next frame.
    scale->maxScale = 1.15f;
    Step();
    EXPECT_FLOAT_EQ(scale->Applied(), 1.15f) << "a panel's canvas stops where its board still fits";
}

TEST_F(HudOptionsTest, TheCrosshairTakesTheChosenSizeAndColour)
{
    GameObject* crosshair = GameObject::Create("Crosshair");
    crosshair->AddComponent<RectTransform>()->sizeDelta = {40, 40};
    GameObject* bar = GameObject::Create("Bar 0", crosshair);
    bar->AddComponent<RectTransform>()->sizeDelta = {4, 30};
    // The alpha of 0.8 differs from the chosen red's 1, so a test of the restored colour covers
    // transparency as well.
    const Color own {0.96f, 0.92f, 0.82f, 0.8f};
    bar->AddComponent<Image>()->color = own;
    // Added last, when the bar already has the size and colour that the options start from.
    crosshair->AddComponent<CrosshairOptions>();
    const struct {
        const char* what;
        std::function<void()> store;
        Vector2 barSize;
        Color color;
    } cases[] = {
        {"nothing chosen", [] {}, {4, 30}, own},
        {"bigger and red",
            [] {
                PlayerPrefs::SetFloat("CrosshairSize", 1.5f);
                PlayerPrefs::SetString("CrosshairColor", "#FF0000FF");
            },
            {6, 45}, {1, 0, 0, 1}},
        {"a colour that is none", [] { PlayerPrefs::SetString("CrosshairColor", "reddish"); }, {6, 45}, own},
        {"smallest", [] { PlayerPrefs::SetFloat("CrosshairSize", 0.1f); }, {2, 15}, own},
    };
    // Each case adds to what the earlier ones stored, so the unreadable colour keeps the 1.5 size.
    // Sizes are worked out from the bar's own 4 by 30, not from the last result: 1.5 gives 6 by
    // 45, and 0.1 is raised to 0.5, giving 2 by 15.
    for (const auto& c : cases) {
        c.store();
        Step();
        EXPECT_EQ(bar->GetComponent<RectTransform>()->sizeDelta, c.barSize) << c.what;
        ExpectColor(bar->GetComponent<Image>()->color, c.color, c.what);
    }
}

TEST_F(HudOptionsTest, ColourBlindHealthRunsFromOrangeToBlueAndOffKeepsTheScenesColour)
{
    GameObject* bar = GameObject::Create("Health Bar");
    Slider* slider = bar->AddComponent<Slider>();
    slider->maxValue = 100;
    // Taken before HealthBarColours is added, so it is the slider's untouched colour.
    const Color gold = slider->fillColor;
    HealthBarColours* colours = bar->AddComponent<HealthBarColours>();
    // The colours for empty, half and full. At 75 of 100 the fill is midway between the last two:
    // red (1 + 0) / 2 = 0.5 and green (1 + 0.5) / 2 = 0.75.
    colours->Scale = {{1, 0.5f, 0, 1}, {1, 1, 1, 1}, {0, 0.5f, 1, 1}};
    const struct {
        bool on;
        float health;
        Color fill;
    } cases[] = {
        {false, 100, gold},
        {true, 100, {0, 0.5f, 1, 1}},
        {true, 75, {0.5f, 0.75f, 1, 1}},
        {true, 50, {1, 1, 1, 1}},
        {true, 0, {1, 0.5f, 0, 1}},
        {false, 20, gold},
    };
    // The last case switches the option off after it has been on, so the gold must be brought back
    // and not merely left alone.
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("ColorBlindHealth", c.on ? 1 : 0);
        slider->SetValue(c.health);
        Step();
        ExpectColor(slider->fillColor, c.fill, c.on ? "on" : "off");
    }
}

}  // namespace
