// The windowed run of hartwood: the window and renderer, and the frame loop that ticks the world
// with the real frame time, draws it and the UI, keeps the save safe when the player switches
// away, and ends on quit, on the run's limit, or once the screenshot asked for is written. The
// player's display and touch options reach the window, the frame cap and the on-screen controls
// here, at start and whenever they change.
#pragma once
#include <functional>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/WindowOptions.h"
#include "platform/render/FocusHandler.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPointerInput.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

class WindowLoop {
public:
    explicit WindowLoop(AppOptions options);

    // Opens the window and the renderer. False, with the reason on stderr (and a hint to use
    // --headless when there is no display), when the game cannot draw.
    bool Open();
    // Runs frames until the player quits or the run's limit; returns the exit code (1 when the
    // screenshot could not be written).
    int Run();

    // Asked every frame: true while play wants the cursor held for mouse look (not in menus,
    // pause or the end panels, whose buttons need it).
    std::function<bool()> wantsMouseLook;

    // A --screenshot run with neither --seconds nor --frames ends after this much real time.
    static constexpr double ScreenshotDefaultSeconds = 2.0;

private:
    bool StartUi();
    void InstallListeners();
    bool LimitReached(long frames, double seconds) const;
    int FinishScreenshot();
    void ApplyPlayerOptions(WindowOptions& display);
    void WaitForFrameCap();

    AppOptions options;
    // Declared before the renderer, so the renderer frees its GL objects while the context lives.
    // The UI likewise goes before the renderer it draws through.
    Window window;
    Renderer renderer;
    UiRenderer ui;
    UiPointerInput pointer;
    FocusHandler focus;
    FramePacer pacer;
};
