#include "app/Game.h"

#include <chrono>
#include <iostream>
#include <string_view>

#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/data/AssetCheck.h"
#include "platform/data/DataError.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsError.h"
#include "platform/system/Application.h"

namespace {

constexpr int MenuScene = 0;
constexpr int GameplayScene = 1;

PlayMode* Mission() { return Object::FindObjectOfType<PlayMode>(); }

// A mission's outcome is decided the frame its completion or failure panel shows.
const char* OutcomeOf(const PlayMode& mission)
{
    if (mission.LevelCompletePanel && mission.LevelCompletePanel->activeSelf()) return "completed";
    if (mission.LevelFailedPanel && mission.LevelFailedPanel->activeSelf()) return "failed";
    return "running";
}

}  // namespace

Game::Game(AppOptions options, std::filesystem::path assets)
    : options(std::move(options)), assets(std::move(assets))
{
}

int Game::Run()
{
    if (options.version) {
        std::cout << "hartwood " << HARTWOOD_VERSION << "\n";
        return 0;
    }
    if (options.checkData) return CheckData();
    if (!options.headless) {
        // FIXME: the window arrives with the renderer; until then every run is headless.
        Debug::LogWarning("this build has no window yet: running headless");
        options.headless = true;
    }
    if (!StartUp()) return 1;
    try {
        RunHeadless();
    } catch (const DataError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        ShutDown();
        return 1;
    }
    RunSummary summary = Summarise();
    ShutDown();
    std::cout << summary.ToJson() << std::endl;
    return 0;
}

int Game::CheckData()
{
    try {
        AssetCheck::CheckAll(assets);
        AudioLibrary recipes;
        recipes.Load(assets / "audio" / "clips.json");
    } catch (const DataError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        return 1;
    } catch (const AudioError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        return 1;
    }
    std::cout << "assets in " << assets.string() << " are valid\n";
    return 0;
}

bool Game::StartUp()
{
    std::uint32_t seed = options.seed.value_or(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);

    std::filesystem::path dataFolder
        = options.dataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.dataDir);
    try {
        PlayerPrefs::Open(dataFolder);
    } catch (const PrefsError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        return false;
    }

    if (!TouchControls::LoadBindings(assets / "input" / "bindings.json", dataFolder / "bindings.json")) {
        std::cerr << "hartwood: the control bindings in " << (assets / "input").string()
                  << " cannot be read\n";
        PlayerPrefs::Close();
        return false;
    }
    Audio::Install(options.headless ? AudioBackendKind::Null : AudioBackendKind::OpenAL);
    try {
        AudioLibrary::Main().Load(assets / "audio" / "clips.json");
    } catch (const AudioError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        ShutDown();
        return false;
    }

    World& world = World::Get();
    world.hooks.endOfFrame.push_back([] { PlayerPrefs::EndFrame(); });
    world.hooks.beforeSceneChange.push_back([] { PlayerPrefs::Save(); });
    Input::InstallFrameHook();
    SceneLoader::Install(assets);

    try {
        // The menu hands the chosen level to the mission through this static; --level stands in.
        if (options.level) MainMenue::LevelNo = *options.level;
        world.LoadSceneNow(options.level ? GameplayScene : MenuScene);
    } catch (const DataError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        PlayerPrefs::Close();
        return false;
    }
    return true;
}

bool Game::ShouldStop(long frames) const
{
    if (options.frames && frames >= *options.frames) return true;
    double limit = options.seconds.value_or(options.frames ? 0.0 : HeadlessDefaultSeconds);
    // Compared in whole frames so 5 s is exactly 300 frames, whatever float rounding says.
    if (limit > 0.0 && frames >= static_cast<long>(limit / HeadlessFrame + 0.5)) return true;
    return false;
}

void Game::RunHeadless()
{
    World& world = World::Get();
    long frames = 0;
    Application::ClearQuit();
    while (!ShouldStop(frames)) {
        world.Tick(HeadlessFrame);
        ++frames;
        if (Application::QuitRequested()) return;
        // A headless mission run ends as soon as its first outcome is decided.
        if (PlayMode* mission = Mission(); mission && std::string_view(OutcomeOf(*mission)) != "running")
            return;
    }
}

RunSummary Game::Summarise() const
{
    RunSummary summary;
    summary.scene = World::Get().ActiveScene();
    summary.level = options.level.value_or(0);
    summary.time = Time::time;
    if (const PlayMode* mission = Mission()) {
        summary.level = mission->missionLevel();
        summary.outcome = OutcomeOf(*mission);
        summary.playerCoin = mission->PlayerCoin;
        summary.enemyCounter = mission->EnemyCounter;
    } else if (const MainMenue* menu = Object::FindObjectOfType<MainMenue>()) {
        summary.playerCoin = menu->PlayerCoin;
    }
    return summary;
}

void Game::ShutDown()
{
    World::Get().Reset();
    Audio::Shutdown();
    PlayerPrefs::Close();
}
