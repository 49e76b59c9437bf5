// Frame cost of a busy mission view under the software GL the test machines have (Mesa's
// llvmpipe under Xvfb): 2,000 instanced boxes with the sun's shadows, and 20 UI panels on top.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int Width = BenchScreen::Width;
constexpr int Height = BenchScreen::Height;

void BuildField(int boxes, bool shadows)
{
    World::Get().Reset();
    GameObject* eye = GameObject::Create("Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 12, -30});
    eye->transform()->SetEulerAngles({25, 0, 0});
    eye->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->shadows = shadows;
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = PrimitiveKind::Plane;
    ground->size = {200, 1, 200};
    ground->pattern = SurfacePattern::Grass;
    ground->castShadows = false;  // flat ground has nothing to shade; scenes set it so too
    // A field of crates in view, 50 to a row: one mesh, one material, one instanced draw.
    for (int i = 0; i < boxes; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({(i % 50) * 1.2f - 30.0f, 0.5f, (i / 50) * 1.2f});
        crate->transform()->SetEulerAngles({0, static_cast<float>(i * 37 % 90), 0});
        auto* box = crate->AddComponent<MeshRenderer>();
        box->baseColor = {0.6f, 0.45f, 0.3f, 1};
        box->pattern = SurfacePattern::Wood;
    }
    // Twenty HUD-like panels on a canvas.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    for (int i = 0; i < 20; ++i) {
        GameObject* panel = GameObject::Create("Panel", canvas);
        auto* rect = panel->AddComponent<RectTransform>();
        rect->anchoredPosition = {(i % 5) * 300.0f - 600.0f, (i / 5) * 180.0f - 270.0f};
        rect->sizeDelta = {260.0f, 140.0f};
        auto* image = panel->AddComponent<Image>();
        image->sprite = "panel";
        image->color = {0.1f, 0.1f, 0.15f, 0.7f};
    }
    World::Get().Tick(1.0f / 60.0f);
}

void FrameOfBoxesAndPanels(benchmark::State& state)
{
    BenchScreen& screen = BenchScreen::Get();
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    BuildField(static_cast<int>(state.range(0)), state.range(1) != 0);
    screen.DrawUntilShadersAreBuilt();
    glFinish();
    screen.MeasureFrames(state, 1.0f / 60.0f);
    state.counters["ui_draws"] = screen.ui.LastDrawCalls();
    World::Get().Reset();
}
BENCHMARK(FrameOfBoxesAndPanels)
    ->ArgNames({"boxes", "shadows"})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
