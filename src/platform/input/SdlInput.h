// The player's devices on SDL: keyboard, mouse, game controllers and touch, written into Input
// (and so, through the bindings, into the named controls). It also tells the touch layout which
// device is in use, so the on-screen controls show only while the player touches the screen.
#pragma once
#include <SDL_events.h>

class SdlInput {
public:
    // Listens to the window's events from now on and opens the game controllers SDL knows of.
    // The window lives in the render module above this one, hence a template on its type.
    template <class EventSource> static void Install(EventSource& window)
    {
        Start();
        window.AddEventListener([](const SDL_Event& event) { HandleEvent(event); });
    }

    static void HandleEvent(const SDL_Event& event);

    // Mouse look while playing: the cursor hides and stays put, and only movement counts.
    // The window loop or the game turns it on and off (on for play, off in menus and on pause).
    static void SetRelativeMouse(bool on);
    static bool relativeMouse() { return relative; }

private:
    static void Start();
    static void HandleKey(const SDL_KeyboardEvent& key);
    static void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
    static void HandleMouseButton(const SDL_MouseButtonEvent& button);
    static void HandleWheel(const SDL_MouseWheelEvent& wheel);
    static void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    static void HandleWindow(const SDL_WindowEvent& window);
    static void ReleaseKeysAndButtons();

    static inline bool relative = false;
    static inline bool skipNextMotion = false;  // the jump that holding the cursor may report
};
