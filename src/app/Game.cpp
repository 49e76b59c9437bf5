/*
 * Takes the program from parsed options to an exit code. Run answers --version and --check-data at
 * once; otherwise it opens the window if there is one, has StartUp prepare the services and load
 * the first scene, and drives the frames through WindowLoop or RunHeadless. World, Time and the
 * services are shared by the whole process, so the summary has to be read from them before
 * ShutDown resets the world.
 */
#include "app/Game.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <string_view>

#include "ads/AdNetworkScript.h"
#include "app/FailureReason.h"
#include "app/WindowLoop.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/GoalListCheck.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/adservices/AdServices.h"
#include "platform/anim/AnimTableLibrary.h"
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
#include "platform/input/TouchLayout.h"
#include "platform/physics/Physics.h"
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
    // The completion panel is asked first, so it wins should both panels be showing.
    if (mission.LevelCompletePanel && mission.LevelCompletePanel->activeSelf()) return "completed";
    if (mission.LevelFailedPanel && mission.LevelFailedPanel->activeSelf()) return "failed";
    return "running";
}

}  // namespace

Game::Game(AppOptions options, std::filesystem::path assets)
    : options(std::move(options)), assets(std::move(assets))
{
}

Game::~Game() = default;

int Game::Run()
{
    if (options.version) {
        std::cout << "hartwood " << HARTWOOD_VERSION << "\n";
        return 0;
    }
    if (options.checkData) return CheckData();
    // The window opens first: without a display there is no point loading the game.
    std::unique_ptr<WindowLoop> windowed;
    if (!options.headless) {
        windowed = std::make_unique<WindowLoop>(options);
        // Looks the mission up on each call, as scene changes replace it. The menu, a pause with
        // timeScale 0 and the end panels all leave mouse look off.
        windowed->wantsMouseLook = [] {
            const PlayMode* mission = Mission();
            return mission && Time::timeScale > 0.0f && std::string_view(OutcomeOf(*mission)) == "running";
        };
        if (!windowed->Open()) return 1;
    }
    if (!StartUp()) return 1;
    if (options.autoplay) bot = AutoplayBot::Install(World::Get(), options.autoplayGoals);
    int code = 0;
    // The frame counter belongs to the process and need not start at zero here, so the run's
    // length is taken as a difference.
    const long firstFrame = Time::frameCount;
    const auto start = std::chrono::steady_clock::now();
    try {
        if (windowed)
            code = windowed->Run();
        else
            RunHeadless();
    } catch (const DataError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        ShutDown();
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A bot error replaces the result: exit code 1 and no JSON line. It is read before ShutDown,
    // while the world the bot was installed in still stands.
    if (bot && !bot->error().empty()) {
        std::cerr << "hartwood: autoplay: " << bot->error() << "\n";
        ShutDown();
        return 1;
    }
    RunSummary summary = Summarise(Time::frameCount - firstFrame, wall);
    ShutDown();
    std::cout << summary.ToJson() << std::endl;
    return code;
}

// Stops at the first group of assets that fails, but lists every problem found within the
// animation tables or the goal lists, so these can be mended in one go.
int Game::CheckData()
{
    try {
        AssetCheck::CheckAll(assets);
        // A local library, so the check leaves AudioLibrary::Main() untouched.
        AudioLibrary recipes;
        recipes.Load(assets / "audio" / "clips.json");
        // CheckAll takes no folder and relies on this call having set it.
        AnimTableLibrary::SetAssetsFolder(assets);
        std::vector<std::string> brokenTables = AnimTableLibrary::CheckAll();
        if (!brokenTables.empty()) {
            for (const std::string& problem : brokenTables) std::cerr << "hartwood: " << problem << "\n";
            return 1;
        }
        if (!TouchLayout::Load(assets / "input" / "touch_layout.json")) {
            std::cerr << "hartwood: the on-screen controls in " << (assets / "input").string()
                      << " cannot be read\n";
            return 1;
        }
        std::vector<std::string> brokenGoals = CheckGoalLists(assets);
        if (!brokenGoals.empty()) {
            for (const std::string& problem : brokenGoals) std::cerr << "hartwood: " << problem << "\n";
            return 1;
        }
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

// The order matters: preferences open first, services follow, and the scene loads last because its
// objects use them on waking. Each failure prints its message and returns false, which Run turns
// into exit code 1.
bool Game::StartUp()
{
    // Without --seed the clock's low 32 bits are used, so runs differ from each other.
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
        // Nothing but the preferences has been opened by now, so closing them is all the clean-up
        // there is.
        PlayerPrefs::Close();
        return false;
    }
    // Headless runs get the null backend and so need no sound device.
    Audio::Install(options.headless ? AudioBackendKind::Null : AudioBackendKind::OpenAL);
    try {
        AudioLibrary::Main().Load(assets / "audio" / "clips.json");
    } catch (const AudioError& error) {
        std::cerr << "hartwood: " << error.what() << "\n";
        ShutDown();
        return false;
    }

    if (!TouchLayout::Load(assets / "input" / "touch_layout.json")) {
        std::cerr << "hartwood: the on-screen controls in " << (assets / "input").string()
                  << " cannot be read\n";
        ShutDown();
        return false;
    }
    AnimTableLibrary::SetAssetsFolder(assets);
    // Must come before the scene loads, because the AdsManager constructor copies its identifiers
    // from these settings.
    AdServices::Configure(assets, dataFolder);
    // Physics hooks into the fixed step before any scene can switch a collider on.
    Physics::Install();

    World& world = World::Get();
    // Hooks and the scene loader are installed ahead of LoadSceneNow so that they already serve
    // the first scene.
    world.hooks.endOfFrame.push_back([] { PlayerPrefs::EndFrame(); });
    // The on-screen stick and buttons belong to play; in the menu they would take its taps.
    world.hooks.afterSceneLoad.push_back([](int scene) { TouchLayout::SetEnabled(scene == GameplayScene); });
    world.hooks.beforeSceneChange.push_back([] { PlayerPrefs::Save(); });
    Input::InstallFrameHook();
    TouchLayout::InstallFrameHook();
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
    // When both limits are given, whichever is reached first ends the run.
    if (options.frames && frames >= *options.frames) return true;
    // The default length applies only when neither limit is given; with --frames alone the time
    // limit becomes 0, which means none.
    double limit = options.seconds.value_or(options.frames ? 0.0 : HeadlessDefaultSeconds);
    // Compared in whole frames so 5 s is exactly 300 frames, whatever float rounding says.
    if (limit > 0.0 && frames >= static_cast<long>(limit / HeadlessFrame + 0.5)) return true;
    return false;
}

void Game::RunHeadless()
{
    World& world = World::Get();
    long frames = 0;
    // The quit request outlives a run, so one left over from earlier would end this run after a
    // single frame.
    Application::ClearQuit();
    // The limit is tested before each tick, so --frames 3 gives exactly three. The frame that
    // raises a quit or decides the mission is still counted.
    while (!ShouldStop(frames)) {
        world.Tick(HeadlessFrame);
        ++frames;
        if (Application::QuitRequested()) return;
        // A headless mission run ends as soon as its first outcome is decided.
        if (PlayMode* mission = Mission(); mission && std::string_view(OutcomeOf(*mission)) != "running")
            return;
    }
}

RunSummary Game::Summarise(long frames, double wall) const
{
    RunSummary summary;
    summary.frames = frames;
    summary.wall = wall;
    if (bot) summary.goal = bot->CurrentGoal();
    summary.scene = World::Get().ActiveScene();
    // Only a starting value: a mission in the scene replaces it with its own level, which may have
    // moved on from --level.
    summary.level = options.level.value_or(0);
    summary.time = Time::time;
    if (const PlayMode* mission = Mission()) {
        summary.level = mission->missionLevel();
        summary.outcome = OutcomeOf(*mission);
        if (summary.outcome == "failed") summary.reason = FailureReason(*mission);
        summary.playerCoin = mission->PlayerCoin;
        summary.enemyCounter = mission->EnemyCounter;
    } else if (const MainMenue* menu = Object::FindObjectOfType<MainMenue>()) {
        // The menu has a coin balance but no outcome, so the other mission fields keep their
        // defaults.
        summary.playerCoin = menu->PlayerCoin;
    }
    return summary;
}

// The world goes first, since its ads managers hold bare pointers to the AdNetworkScript instance
// destroyed next. Preferences close last, so the steps before can still write to them. StartUp
// also calls this after early failures, before AdServices::Configure or Physics::Install has run,
// so each step must cope with a service that was never set up.
void Game::ShutDown()
{
    World::Get().Reset();
    AdNetworkScript::DestroyInstance();
    AdServices::Shutdown();
    Audio::Shutdown();
    PlayerPrefs::Close();
}
