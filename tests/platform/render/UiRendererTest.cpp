// The UI as drawn over the scene, read back from the frame: panels in their colour and place,
// text where it is set, the hit test's order on screen, button looks, fill bars, the safe area,
// and the touch controls only while touch is in use. Needs a display (Xvfb under scripts/test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/input/TouchLayout.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/UiSafeArea.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHitTest.h"

namespace {

// Half the reference size, so the canvas scales everything by exactly 0.5.
constexpr int Width = 960;
constexpr int Height = 540;

// One hidden window, renderer and UI renderer serve the whole suite, while each test gets its own
// canvas. Tests build panels in reference pixels, call Render and compare single pixels with At
// and Near, so halve a panel's coordinates to find it in the frame.
class UiRendererTest : public EngineFixture {
protected:
    static void SetUpTestSuite()
    {
        // Returning early leaves ready false, which makes SetUp skip each test instead of failing
        // it.
        if (!std::getenv("DISPLAY")) return;
        window = std::make_unique<Window>();
        WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.hidden = true;
        settings.resizable = false;
        // A window that did not open is dropped at once; reset() returns void, so it can stand in
        // the return.
        if (!window->Open(settings)) return window.reset();
        renderer = std::make_unique<Renderer>();
        ui = std::make_unique<UiRenderer>();
        if (!renderer->Initialise() || !ui->Initialise()) return;
        // Once installed, the UI is drawn as part of the renderer's own frame, which is why Render
        // below calls just RenderFrame.
        ui->Install(*renderer);
        ready = true;
    }
    static void TearDownTestSuite()
    {
        // Taken down in the reverse order of creation: the UI is installed in the renderer, and
        // both draw into the window, which goes last.
        ui.reset();
        renderer.reset();
        window.reset();
        ready = false;
    }
    void SetUp() override
    {
        // The skip returns from SetUp, so the test body does not run and nothing below touches the
        // missing renderer.
        if (!ready) GTEST_SKIP() << "no display with OpenGL 3.3";
        EngineFixture::SetUp();
        UiSafeArea::ClearInsets();
        TouchLayout::Reset();
        canvas = Canvas("Canvas", 0);
    }
    void TearDown() override
    {
        UiSafeArea::ClearInsets();
        TouchLayout::Reset();
        EngineFixture::TearDown();
    }

    static GameObject* Canvas(const char* name, int sortingOrder)
    {
        GameObject* object = GameObject::Create(name);
        // This helper's name hides the component type inside the class, so the type needs the
        // leading ::.
        object->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
        object->AddComponent<RectTransform>();
        return object;
    }
    // A panel by its bottom-left corner in reference pixels (screen pixels are half these).
    static Image* Panel(
        GameObject* parent, float x, float y, float w, float h, Color color, const char* sprite = "")
    {
        GameObject* object = GameObject::Create("Panel", parent);
        auto* rect = object->AddComponent<RectTransform>();
        // Anchors and pivot at the parent's corner make x, y the panel's own bottom-left corner,
        // also when the parent is another panel.
        rect->anchorMin = rect->anchorMax = rect->pivot = Vector2::zero();
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {w, h};
        auto* image = object->AddComponent<Image>();
        image->color = color;
        image->sprite = sprite;
        return image;
    }
    static FrameImage Render()
    {
        renderer->RenderFrame(Width, Height);
        return renderer->ReadFrame();
    }
    // x from the left and y from the bottom, in screen pixels.
    static Color At(const FrameImage& frame, int x, int y) { return frame.At(x, frame.height - 1 - y); }
    static bool Near(Color a, Color b, float tolerance = 0.02f)
    {
        // 0.02 is about five steps of an 8-bit channel, room for rounding. Alpha is not compared.
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance
            && std::abs(a.b - b.b) <= tolerance;
    }

    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::unique_ptr<UiRenderer> ui;
    static inline bool ready = false;
    GameObject* canvas = nullptr;
};

const Color blue {0.2f, 0.4f, 0.8f};

TEST_F(UiRendererTest, PanelShowsItsColourAndTextShowsWhereItIsSet)
{
    // On screen the panel spans 50 to 650 by 50 to 250, the same area the loops below scan.
    Image* panel = Panel(canvas, 100, 100, 1200, 400, blue);
    auto* label = panel->gameObject()->AddComponent<Text>();
    label->text = "HARTWOOD";
    label->fontSize = 120;
    label->color = Color::white();
    label->alignment = TextAnchor::MiddleCenter;
    const FrameImage frame = Render();
    ASSERT_EQ(frame.width, Width);
    EXPECT_TRUE(Near(At(frame, 60, 60), blue)) << "the panel's corner, clear of the text";
    EXPECT_TRUE(Near(At(frame, 20, 20), Color::black())) << "outside the panel";
    int inked = 0, stray = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 50; x < 650; ++x) {
            const Color c = At(frame, x, y);
            // White text has red 1.0 and the panel 0.2, so anything above 0.5 counts as ink,
            // including letter edges that are a little under half covered. The inner box is
            // centred on the panel's middle at 350, 150.
            if (c.r > blue.r + 0.3f) (x > 150 && x < 550 && y > 120 && y < 180 ? inked : stray)++;
        }
    EXPECT_GT(inked, 1500) << "the letters, in the middle of the panel";
    EXPECT_EQ(stray, 0) << "no ink away from the line of text";
}

TEST_F(UiRendererTest, TwentyPanelsWithLabelsAreOneDrawCall)
{
    for (int i = 0; i < 20; ++i) {
        // Five columns by four rows, with gaps of 40 and 50 between panels. The last one ends at
        // 1800 by 990, so all twenty are on screen and none can be left out of the count.
        Image* panel = Panel(canvas, 40.0f + (i % 5) * 360, 40.0f + (i / 5) * 250, 320, 200, blue, "panel");
        auto* label = panel->gameObject()->AddComponent<Text>();
        label->text = "Level " + std::to_string(i + 1);
        label->fontSize = 30 + i;  // a size of its own each: twenty glyph sets, one atlas
        label->bold = i % 2 == 0;
    }
    Render();
    // Panels with a sprite, plain text and bold text alternate here; a texture change between any
    // two of them would raise the count.
    EXPECT_EQ(ui->LastDrawCalls(), 1);
}

TEST_F(UiRendererTest, WhatIsDrawnOnTopIsWhatATapReaches)
{
    // Order 5 puts this canvas over the fixture's own, which has order 0.
    GameObject* front = Canvas("Pause", 5);
    Image* pause = Panel(front, 0, 0, 1000, 1080, Color::red());
    // Made after the pause canvas, yet under it: sorting order, not creation, decides.
    Image* hud = Panel(canvas, 600, 0, 1320, 1080, Color::green());
    // A child is placed from its parent's corner, so this one starts at x 600 + 1000 = 1600.
    Image* child = Panel(hud->gameObject(), 1000, 100, 200, 200, Color::yellow());
    Image* later = Panel(canvas, 1300, 500, 300, 300, Color::blue());
    const FrameImage frame = Render();
    UIHitTest hits(Width, Height);
    // Doubled to reference pixels, the points are: 800, 540, where pause and hud overlap; 1200,
    // 900, on hud alone; 1700, 200, on the child over its parent; and 1400, 600, where the later
    // sibling covers hud.
    const struct {
        Vector2 point;  // screen pixels
        Image* top;
    } cases[] = {{{400, 270}, pause}, {{600, 450}, hud}, {{850, 100}, child}, {{700, 300}, later}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(At(frame, static_cast<int>(c.point.x), static_cast<int>(c.point.y)), c.top->color))
            << c.point.x << "," << c.point.y;
        // The same point is asked of the picture and of the hit test, so a change to the drawing
        // order alone, or to the hit order alone, fails here.
        EXPECT_EQ(hits.Raycast(c.point).object, c.top->gameObject()) << c.point.x << "," << c.point.y;
    }
}

TEST_F(UiRendererTest, ButtonLooksShowItsState)
{
    // A white face over black reads back as the button's own shade, with no colour of the image
    // mixed in.
    Image* face = Panel(canvas, 0, 0, 400, 400, Color::white());
    auto* button = face->gameObject()->AddComponent<Button>();
    const struct {
        const char* state;
        bool hovered, pressed, interactable;
        // Rest and hover are just 0.04 apart, so Near's tolerance of 0.02 must not grow much or
        // the two would pass for each other.
        float shade;  // over the black background
    } cases[] = {
        {"rest", false, false, true, 1.0f},
        {"hover", true, false, true, 0.96f},
        {"pressed", true, true, true, 0.78f},
        {"disabled", false, false, false, 0.39f},
    };
    for (const auto& c : cases) {
        // The state is set on the fields directly, with no pointer events, so this checks the
        // drawing alone.
        button->isHovered = c.hovered;
        button->isPressed = c.pressed;
        button->interactable = c.interactable;
        EXPECT_TRUE(Near(At(Render(), 100, 100), Color(c.shade, c.shade, c.shade))) << c.state;
    }
}

TEST_F(UiRendererTest, FillBarShowsItsFilledPart)
{
    Image* bar = Panel(canvas, 0, 0, 1000, 100, Color::red());
    // The bar is 500 pixels wide on screen, so half of it ends at 250: x 100 is filled, and x 400
    // is inside the bar's rect but empty.
    bar->fillAmount = 0.5f;
    const FrameImage frame = Render();
    EXPECT_TRUE(Near(At(frame, 100, 25), Color::red()));
    EXPECT_TRUE(Near(At(frame, 400, 25), Color::black()));
}

TEST_F(UiRendererTest, CanvasStaysInsideTheSafeArea)
{
    // The inset is in screen pixels and moves the panel's left edge from 0 to 100. Without it, x
    // 50 would be blue.
    UiSafeArea::SetInsets(100, 0, 0, 0);
    Panel(canvas, 0, 0, 200, 200, blue);
    const FrameImage frame = Render();
    EXPECT_TRUE(Near(At(frame, 50, 20), Color::black())) << "under the notch";
    EXPECT_TRUE(Near(At(frame, 150, 20), blue));
}

TEST_F(UiRendererTest, TouchControlsShowOnlyWhileTouchIsInUse)
{
    // The path is relative, so the test has to run from the folder that holds assets.
    ASSERT_TRUE(TouchLayout::Load("assets/input/touch_layout.json"));
    TouchLayout::SetPixelsPerDp(1.0f);
    // The stick's centre is 110 dp in from the lower-left corner.
    TouchLayout::SetTouchInUse(true);
    // The scene behind is black, so red above 0.2 must come from the drawn stick; its exact shade
    // is left open.
    EXPECT_GT(At(Render(), 110, 110).r, 0.2f);
    TouchLayout::SetTouchInUse(false);
    EXPECT_TRUE(Near(At(Render(), 110, 110), Color::black()));
}

// A plain TEST outside the fixture, so the display check does not skip it. No window is opened
// here, and Initialise must still get as far as reporting the font.
TEST(UiRendererFontTest, MissingFontsStopTheUiNamingThePath)
{
    LogCapture log;
    UiRenderer ui;
    EXPECT_FALSE(ui.Initialise("/nonexistent/fonts"));
    // Exactly one mention: the missing file is named with its full path and not reported twice.
    EXPECT_EQ(log.CountMentions("/nonexistent/fonts/DejaVuSans.ttf"), 1u);
}

}  // namespace
