// The benchmarks' screen: one hidden window, renderer and UI for the whole program, since opening
// them is not what is measured. `error` says why drawing benchmarks must skip.
#pragma once
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

struct BenchScreen {
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    Window window;
    Renderer renderer;
    UiRenderer ui;
    std::string error;

    BenchScreen()
    {
        const char* display = std::getenv("DISPLAY");
        WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.hidden = true;
        settings.vsync = false;  // the benchmark measures drawing, not the screen's refresh
        if (!display || !*display)
            error = "no display: run under Xvfb (scripts/test starts one)";
        else if (!window.Open(settings))
            error = window.LastError();
        else if (!renderer.Initialise())
            error = "the renderer does not initialise on this display";
        else if (!ui.Initialise())
            error = "the UI fonts are missing";
        else
            ui.Install(renderer);
    }

    // Draws the world until a frame builds no shader, so a measurement leaves out what a level's
    // first frames cost: the renderer readies its shaders a few a frame from the start.
    void DrawUntilShadersAreBuilt()
    {
        for (int frame = 0; frame < 500; ++frame) {
            renderer.RenderFrame(Width, Height);
            if (frame > 0 && renderer.LastStats().shadersBuilt == 0) break;
        }
    }

    // Times whole frames, a world step and its drawing each, then gives the frame rate and the
    // draw counts the drawing benchmarks share; the last frame's figures are returned for more.
    RenderStats MeasureFrames(benchmark::State& state, float step)
    {
        for (auto _ : state) {
            World::Get().Tick(step);
            renderer.RenderFrame(Width, Height);
            // The GPU works behind the CPU: a frame is done when its pixels are.
            glFinish();
        }
        RenderStats stats = renderer.LastStats();
        state.counters["fps"]
            = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["scene_draws"] = stats.drawCalls;
        state.counters["shadow_draws"] = stats.shadowDrawCalls;
        state.counters["instances"] = stats.instances;
        return stats;
    }

    static BenchScreen& Get()
    {
        static BenchScreen screen;
        return screen;
    }
};
