// Layout against hand-worked rects: anchors, pivots, canvas scaling and the walk up to the canvas.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"

namespace {

class RectTransformTest : public EngineFixture { };

// Compares with a tolerance of a thousandth of a pixel, since scaling and anchor fractions leave
// float rounding. The label tells which row or level failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInItsParent)
{
    const Rect parent {100, 50, 400, 200};
    const struct {
        const char* label;
        // Anchors and pivot are fractions, of the parent and of the rect itself. Position and size
        // are in reference units, which the scale multiplies.
        Vector2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        // The parent spans x 100 to 500 and y 50 to 250, with y going up. Centred: the anchor
        // point is (300, 150), and half of 100x40 taken off gives (250, 130). In the split row the
        // anchors span x 100 to 300, so a size of 0 still gives a width of 200; the right-hand
        // pivot sits at 300 + 10, which puts the left edge at 110.
        Rect expected;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, 1, {250, 130, 100, 40}},
        {"centred, scaled", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, 2,
            {200, 110, 200, 80}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 1, {110, 55, 380, 190}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, 1, {110, 210, 50, 30}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 20}, 1, {100, 55, 400, 20}},
        {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 20}, 1, {410, 60, 80, 20}},
        {"split anchors, pivot at the right", {0, 0}, {0.5f, 1}, {1, 0.5f}, {10, 0}, {0, 0}, 1,
            {110, 50, 200, 200}},
    };
    for (const auto& c : cases) {
        // The rect belongs to no object. ComputeRect is given the parent rect and the scale, so
        // this tests the arithmetic without any hierarchy.
        RectTransform rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        ExpectRect(rect.ComputeRect(parent, c.scale), c.expected, c.label);
    }
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen)
{
    const struct {
        // Match 0 follows the width and 1 the height, against a 1920x1080 reference. For 2560x1080
        // the ratios are 4/3 and 1, and a match of 0.5 gives the square root of 4/3, about 1.1547.
        float width, height, match, scale;
    } cases[] = {
        {1920, 1080, 0.0f, 1.0f}, {1920, 1080, 1.0f, 1.0f}, {1280, 720, 0.0f, 2.0f / 3.0f},
        {1280, 720, 0.5f, 2.0f / 3.0f}, {2560, 1080, 0.0f, 4.0f / 3.0f}, {2560, 1080, 1.0f, 1.0f},
        {2560, 1080, 0.5f, 1.1547005f},  // the geometric mean of 4/3 and 1
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.width, c.height), c.scale, 1e-5f)
            << c.width << "x" << c.height << " " << c.match;
    }
}

TEST_F(RectTransformTest, ScreenRectWalksUpThroughPanelsToTheCanvas)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 1};
    // With stretched anchors a negative size is a margin: 192 less than the canvas in width and
    // 108 less in height, shared between opposite sides.
    panelRect->sizeDelta = {-192, -108};
    // A plain object between two layout levels passes its parent's rect through.
    GameObject* group = GameObject::Create("Group", panel);
    GameObject* badge = GameObject::Create("Badge", group);
    auto* badgeRect = badge->AddComponent<RectTransform>();
    badgeRect->anchorMin = badgeRect->anchorMax = badgeRect->pivot = {1, 1};
    badgeRect->anchoredPosition = {-30, -30};
    badgeRect->sizeDelta = {300, 150};

    // At 1280x720 a reference pixel is 2/3 of a screen pixel.
    ExpectRect(canvas->GetComponent<RectTransform>()->ScreenRect(1280, 720), {0, 0, 1280, 720}, "canvas");
    // The margins scale to 128 and 72, leaving 1152x648, and half of each is the offset (64, 36).
    ExpectRect(panelRect->ScreenRect(1280, 720), {64, 36, 1152, 648}, "panel");
    // The panel's top-right corner is (64 + 1152, 36 + 648) = (1216, 684). The offset of -30
    // scales to -20, giving (1196, 664), and the scaled size of 200x100 reaches left and down from
    // there to (996, 564).
    ExpectRect(badgeRect->ScreenRect(1280, 720), {996, 564, 200, 100}, "badge");
}

}  // namespace
