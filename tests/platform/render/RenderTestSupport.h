// A hidden window shared by the tests of one suite, a fresh renderer for each test, and small
// builders for the scenes they draw. Without any display the tests skip, saying so; under
// scripts/test (Xvfb) they run, and a display that cannot give GL 3.3 fails them.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "EngineFixture.h"
#include "platform/core/Color.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameImage.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

class RenderTest : public EngineFixture {
protected:
    static constexpr int FrameWidth = 320;
    static constexpr int FrameHeight = 180;

    static void SetUpTestSuite()
    {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland)) {
            skipReason = "no display (DISPLAY is not set): scripts/test runs these under Xvfb";
            return;
        }
        window = std::make_unique<Window>();
        WindowSettings settings;
        settings.width = FrameWidth;
        settings.height = FrameHeight;
        settings.hidden = true;
        settings.vsync = false;
        if (!window->Open(settings))
            openError = "the display is set but no window opens: " + window->LastError();
    }

    static void TearDownTestSuite()
    {
        window.reset();
        skipReason.clear();
        openError.clear();
    }

    void SetUp() override
    {
        EngineFixture::SetUp();
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
        ASSERT_TRUE(openError.empty()) << openError;
        // A renderer of its own per test: no overlay or uploaded mesh carries over.
        renderer = std::make_unique<Renderer>();
        ASSERT_TRUE(renderer->Initialise()) << "the renderer does not initialise on this display";
    }

    void TearDown() override
    {
        renderer.reset();
        EngineFixture::TearDown();
    }

    // Runs one engine frame (so new objects wake) and draws it.
    static FrameImage Draw()
    {
        Step();
        renderer->RenderFrame(FrameWidth, FrameHeight);
        return renderer->ReadFrame();
    }

    static GameObject* MakeCamera(Vector3 position, Vector3 euler = Vector3::zero())
    {
        GameObject* object = GameObject::Create("Camera");
        object->tag = "MainCamera";
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        object->AddComponent<Camera>();
        return object;
    }

    // A box that shows its colour exactly, whatever the light: black base, colour as glow.
    static MeshRenderer* MakeGlowingBox(Vector3 position, Color colour, Vector3 size = Vector3::one())
    {
        GameObject* object = GameObject::Create("Box");
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<MeshRenderer>();
        box->size = size;
        box->baseColor = Color::black();
        box->emissive = colour;
        return box;
    }

    // The pixel at a fraction of the frame: x from the left, y from the top.
    static Color PixelAt(const FrameImage& frame, float x, float y)
    {
        return frame.At(static_cast<int>(x * (frame.width - 1)), static_cast<int>(y * (frame.height - 1)));
    }

    // The pixel where the main camera sees a point of the world.
    static Color PixelOf(const FrameImage& frame, Vector3 world)
    {
        const float aspect = static_cast<float>(FrameWidth) / FrameHeight;
        Vector3 v = Camera::main()->WorldToViewportPoint(world, aspect);
        return PixelAt(frame, v.x, 1.0f - v.y);
    }

    // The mean colour of a small square round a point: one stray star or edge pixel does not
    // decide a test.
    static Color AverageAround(const FrameImage& frame, float x, float y, int radius = 4)
    {
        Color sum;
        int count = 0;
        int cx = static_cast<int>(x * (frame.width - 1)), cy = static_cast<int>(y * (frame.height - 1));
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx, ++count) sum = sum + frame.At(cx + dx, cy + dy);
        return sum / static_cast<float>(count);
    }

    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string skipReason;
    static inline std::string openError;
};

// Whether any captured log line mentions the text (the lines go on to say why).
inline bool Mentions(const LogCapture& log, std::string_view text)
{
    for (const LogLine& line : log.Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

inline float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Two colours within a tolerance per channel, printed when they are not.
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.03f)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance
        && std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near (" << expected.r
        << ", " << expected.g << ", " << expected.b << ")";
}
