// The game's window on the desktop: an SDL window with a GL 3.3 core context, vsync, and the
// event pump that hands every SDL event (keys, mouse, touch, pads, focus) to its listeners.
#pragma once
#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

struct WindowSettings {
    std::string title = "Hartwood";
    int width = 1280;  // in screen units; the drawable may have more pixels on high-DPI screens
    int height = 720;
    bool fullscreen = false;  // borderless at the desktop's resolution
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;  // for tests and benchmarks: drawn offscreen all the same
};

class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Opens the window and makes its GL context current. Touches are not doubled as mouse
    // events, nor the mouse as touches: the input layer reads each device for itself. False when
    // there is no display or no GL 3.3; LastError() says why.
    bool Open(const WindowSettings& settings);
    void Close();
    bool IsOpen() const { return window != nullptr; }
    const std::string& LastError() const { return lastError; }

    // Hands each waiting event to every listener, in the order they were added. Returns false
    // once the player has asked to quit (closed the window, Ctrl+C in the terminal).
    bool PollEvents();
    void AddEventListener(EventListener listener);
    // Makes the next PollEvents return false: the game's own quit button.
    void RequestQuit() { quitRequested = true; }

    // The player's display options, applied to the open window (nothing when it is closed).
    // The size is in screen units and counts for the window off full screen; full screen is
    // borderless at the desktop's resolution. False when the system refused.
    bool SetSize(int width, int height);
    bool SetFullscreen(bool on);
    bool SetVsync(bool on);
    bool IsFullscreen() const;
    // The window's size in screen units (the drawable may have more pixels on high-DPI screens).
    int ScreenWidth() const;
    int ScreenHeight() const;

    // The drawable size in pixels.
    int Width() const;
    int Height() const;
    void SwapBuffers();

    // The open window, or null.
    static Window* Current();

private:
    bool Fail(std::string message);

    SDL_Window* window = nullptr;
    void* context = nullptr;  // the SDL_GLContext
    std::vector<EventListener> listeners;
    std::string lastError;
    bool quitRequested = false;
    bool ownsVideo = false;
};
