/*
 * Opens the window, renderer and UI, then runs the frame loop until the window's events end, a
 * quit is requested or a limit is reached. Open must succeed before Run, since Run draws at once.
 * Each pass ticks the world with the real time elapsed, draws, swaps, polls the screenshot key,
 * and only then tests for the end, applies changed player options and sleeps for the frame cap. A
 * screenshot asked for on the command line is written after the loop, from the last frame drawn.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/ScreenshotKey.h"
#include "platform/core/World.h"
#include "platform/input/SdlInput.h"
#include "platform/input/TouchLayout.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"

WindowLoop::WindowLoop(AppOptions options) : options(std::move(options)) { }

bool WindowLoop::Open()
{
    WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    if (!window.Open(settings)) {
        std::cerr << "hartwood: " << window.LastError() << "\n"
                  << "hartwood: to run without a window, use --headless\n";
        return false;
    }
    if (!renderer.Initialise()) {
        std::cerr << "hartwood: this display's OpenGL cannot draw the game (see the log above); "
                     "to run without a window, use --headless\n";
        window.Close();
        return false;
    }
    if (!StartUi()) return false;
    Application::SetDesktop(true);
    InstallListeners();
    return true;
}

// A failure here comes after the window and renderer are up, so both are taken down again, the
// renderer first because it needs the window's GL context to free its objects.
bool WindowLoop::StartUi()
{
    if (ui.Initialise()) {
        ui.Install(renderer);
        return true;
    }
    std::cerr << "hartwood: the UI cannot be drawn (see the log above)\n";
    renderer.Shutdown();
    window.Close();
    return false;
}

void WindowLoop::InstallListeners()
{
    focus.flush = [] { PlayerPrefs::Save(); };
    // The option is read at each call rather than captured, so a change in the options panel
    // counts at the next loss of focus.
    focus.pauseOnFocusLoss = [] { return PlayerOptions::PausesOnFocusLoss(PlayerOptions::OnPhone()); };
    SdlInput::Install(window);
    pointer.Install(window);
    window.AddEventListener([this](const SDL_Event& event) { focus.Handle(event); });
}

// A frame limit outranks a time limit: with 10 frames and 1 second both given, the run ends at 10
// frames however long they take. With neither and no screenshot, this never ends the run.
bool WindowLoop::LimitReached(long frames, double seconds) const
{
    if (options.frames) return frames >= *options.frames;
    if (options.seconds) return seconds >= *options.seconds;
    return !options.screenshot.empty() && seconds >= ScreenshotDefaultSeconds;
}

int WindowLoop::Run()
{
    using Clock = std::chrono::steady_clock;
    World& world = World::Get();
    // A quit request still standing from before would end the loop after its first frame.
    Application::ClearQuit();
    Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    long frames = 0;
    std::filesystem::path dataFolder
        = options.dataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.dataDir);
    ScreenshotKey screenshotKey(
        dataFolder, [this](const std::filesystem::path& png) { return renderer.SaveScreenshot(png); });
    // Touch is only ever played through a window, so the player's own layout is read here.
    TouchLayout::LoadPlayerFile(dataFolder / "touch_layout.json");
    // A size or full screen asked for on the command line holds at start over the stored ones.
    WindowOptions display(
        {options.width, options.height, options.fullscreen, true}, options.sizeGiven, options.fullscreen);
    ApplyPlayerOptions(display);
    while (window.PollEvents()) {
        Clock::time_point now = Clock::now();
        // The real time since the last frame; the world cuts a long stall to its own maximum.
        world.Tick(std::chrono::duration<float>(now - last).count());
        // Taking the moment measured before the tick, not a fresh one, puts the drawing, swap and
        // cap wait of this frame into the next frame's delta, so no time is lost.
        last = now;
        bool holdCursor = wantsMouseLook && wantsMouseLook();
        if (holdCursor != SdlInput::relativeMouse()) SdlInput::SetRelativeMouse(holdCursor);
        renderer.RenderFrame(window.Width(), window.Height());
        window.SwapBuffers();
        screenshotKey.Poll();
        ++frames;
        if (Application::QuitRequested()) break;
        // Tested after the count goes up, so a limit of 1 runs exactly one frame, and before the
        // cap wait, so the last frame is not followed by a sleep.
        if (LimitReached(frames, std::chrono::duration<double>(Clock::now() - start).count())) break;
        ApplyPlayerOptions(display);
        WaitForFrameCap();
    }
    return options.screenshot.empty() ? 0 : FinishScreenshot();
}

int WindowLoop::FinishScreenshot()
{
    if (!renderer.SaveScreenshot(options.screenshot)) {
        std::cerr << "hartwood: could not write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}

void WindowLoop::ApplyPlayerOptions(WindowOptions& display)
{
    // Poll gives a mode only when it differs from the last one given, so the window is not touched
    // on ordinary frames. Full screen is left before the size is set, and the size is skipped in
    // full screen, where it describes the window to return to.
    if (auto mode = display.Poll()) {
        window.SetFullscreen(mode->fullscreen);
        if (!mode->fullscreen) window.SetSize(mode->width, mode->height);
        window.SetVsync(mode->vsync);
    }
    TouchLayout::SetScale(PlayerOptions::GetFloat(PlayerOptions::TouchScale));
    TouchLayout::SetMirrored(PlayerOptions::GetFlag(PlayerOptions::TouchLeftHanded));
}

void WindowLoop::WaitForFrameCap()
{
    const auto wait
        = pacer.WaitAfterFrame(PlayerOptions::GetInt(PlayerOptions::FrameCap), FramePacer::Clock::now());
    if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}
