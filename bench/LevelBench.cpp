// What a shipped mission costs to draw at 1280x720 under the software GL of the test machines
// (Mesa's llvmpipe under Xvfb): a whole frame of the level as the player first sees it (world,
// shadows, sky and HUD), and, without GL, the sorting of its renderers into the frame's draws.
// With HARTWOOD_BENCH_SHOTS set to a folder, each level's first measured view is saved there as a
// PNG, so a change to the renderer can be looked at as well as timed: it is the same each run.
// HARTWOOD_ASSETS points it at another assets folder, as it does the game.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchScreen.h"
#include "app/AssetsFolder.h"
#include "menu/MainMenue.h"
#include "platform/adservices/AdServices.h"
#include "platform/anim/AnimTableLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGather.h"
#include "platform/render/DrawList.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"

namespace {

namespace fs = std::filesystem;

constexpr int Width = BenchScreen::Width;
constexpr int Height = BenchScreen::Height;
constexpr int GameplayScene = 1;
constexpr float Frame = 1.0f / 60.0f;
// The level runs this long before it is measured: the briefing is up and the characters move.
constexpr int WarmUpFrames = 60;

// The game's services as the program starts them, on the shipped assets and a scratch save.
struct Game {
    fs::path assets = AssetsFolder::Locate(nullptr);
    fs::path data = fs::temp_directory_path() / "hw_bench_level";
    std::string error;

    Game()
    {
        // The ad services chatter on every load; only trouble is worth printing between results.
        Debug::SetConsoleLevel(LogLevel::Warning);
        fs::remove_all(data);
        fs::create_directories(data);
        PlayerPrefs::Open(data);
        if (!TouchControls::LoadBindings(assets / "input" / "bindings.json", data / "bindings.json")
            || !TouchLayout::Load(assets / "input" / "touch_layout.json")) {
            error = "the shipped controls in " + (assets / "input").string() + " cannot be read";
            return;
        }
        Audio::Install(AudioBackendKind::Null);
        AudioLibrary::Main().Load(assets / "audio" / "clips.json");
        AnimTableLibrary::SetAssetsFolder(assets);
        AdServices::Configure(assets, data);
        Physics::Install();
        SceneLoader::Install(assets);
    }

    // The mission of this level, started as the menu's Play starts it and run for a second.
    void Start(int level) const
    {
        Random::InitState(7);
        World::Get().Reset();
        MainMenue::LevelNo = level;
        World::Get().LoadSceneNow(GameplayScene);
        for (int i = 0; i < WarmUpFrames; ++i) World::Get().Tick(Frame);
    }
};

Game& TheGame()
{
    static Game game;
    return game;
}

void SaveShot(Renderer& renderer, int level)
{
    const char* folder = std::getenv("HARTWOOD_BENCH_SHOTS");
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    renderer.SaveScreenshot(fs::path(folder) / ("level" + std::to_string(level) + ".png"));
}

// Starts the level the benchmark is run for, or skips it when the game could not be set up.
bool StartLevel(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return false;
    }
    game.Start(static_cast<int>(state.range(0)));
    return true;
}

void LevelFrame(benchmark::State& state)
{
    Game& game = TheGame();
    BenchScreen& screen = BenchScreen::Get();
    if (!game.error.empty() || !screen.error.empty()) {
        state.SkipWithError((game.error + screen.error).c_str());
        return;
    }
    const int level = static_cast<int>(state.range(0));
    game.Start(level);
    // The first frames build the shaders and upload the meshes: a cost of the level's start.
    screen.DrawUntilShadersAreBuilt();
    glFinish();
    SaveShot(screen.renderer, level);
    RenderStats stats = screen.MeasureFrames(state, Frame);
    state.counters["triangles"] = stats.triangles;
    state.counters["point_lights"] = stats.pointLights;
    World::Get().Reset();
}
BENCHMARK(LevelFrame)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The renderer's CPU work before any GL call: every renderer's placement, the view and shadow
// culling, and the grouping into instanced batches.
void LevelDrawGather(benchmark::State& state)
{
    if (!StartLevel(state)) return;
    Camera* camera = Camera::Rendering();
    if (!camera) {
        state.SkipWithError("the level has no camera");
        return;
    }
    const float aspect = static_cast<float>(Width) / Height;
    const Frustum view(camera->ProjectionMatrix(aspect) * camera->ViewMatrix());
    // The sun's box as the renderer places it: half its size ahead of the eye.
    const float radius = RenderSettings::Current().shadowDistance * 0.5f;
    const Transform* eye = camera->transform();
    ShadowMap map;
    const Light* sun = Light::Sun();
    const Frustum sunView(
        map.Fit(sun ? sun->Direction() : Vector3::down(), eye->position() + eye->forward() * radius, radius));
    DrawList world;
    DrawList casters;
    int culled = 0;
    for (auto _ : state) {
        culled = DrawGather::Collect(view, &sunView, world, casters);
        benchmark::DoNotOptimize(world.Batches().data());
    }
    state.counters["renderers"] = static_cast<double>(world.ItemCount()) + culled;
    state.counters["batches"] = static_cast<double>(world.Batches().size());
    state.counters["caster_batches"] = static_cast<double>(casters.Batches().size());
    World::Get().Reset();
}
BENCHMARK(LevelDrawGather)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

// The UI's own lookup, done twice a frame (drawing and tapping): the canvases that draw on their
// own, in the whole gameplay scene with every mission's objects in it.
void LevelRootCanvases(benchmark::State& state)
{
    if (!StartLevel(state)) return;
    size_t roots = 0;
    for (auto _ : state) {
        roots = Canvas::RootCanvases().size();
        benchmark::DoNotOptimize(roots);
    }
    state.counters["canvases"] = static_cast<double>(roots);
    state.counters["objects"] = static_cast<double>(World::Get().ObjectCount());
    World::Get().Reset();
}
BENCHMARK(LevelRootCanvases)->ArgName("level")->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
