/*
 * Holds SDL's video subsystem, one window and its GL context, and publishes the open window
 * through `current`. Open acquires them in that order and records each as it succeeds; a failed
 * step goes through Fail, which keeps the message and has Close release whatever was acquired so
 * far. Methods that need the window or the context check for it first and do nothing, or return
 * zero or false, when it is missing.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <string>

#include "platform/core/Debug.h"

namespace {

Window* current = nullptr;

}  // namespace

Window::~Window() { Close(); }

Window* Window::Current() { return current; }

bool Window::Fail(std::string message)
{
    // The message already holds a copy of SDL's error text, so the SDL calls in Close cannot
    // change it.
    lastError = std::move(message);
    Close();
    return false;
}

bool Window::Open(const WindowSettings& settings)
{
    // Opening again replaces the window and forgets an earlier quit request; the listeners are
    // kept.
    Close();
    quitRequested = false;
    // Set before the video system starts: SDL reads them then.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    // From here on Close must give the subsystems back, even if a later step fails. SDL counts
    // each start, so the flag keeps starts and stops in balance.
    ownsVideo = true;
    // With no desktop SDL falls back to drivers that draw nowhere; a player would see nothing, so
    // they count as no display unless asked for by name (SDL_VIDEODRIVER).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER"))
        return Fail("no display to open a window on (SDL found only its '" + driver + "' driver)");

    // SDL uses these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // High DPI is why Width and ScreenWidth can differ: a window 1280 units wide may have 2560
    // pixels on a screen scaled by two.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        settings.width, settings.height, flags);
    if (!window) return Fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    context = SDL_GL_CreateContext(window);
    if (!context)
        return Fail(std::string("this display has no OpenGL 3.3 core context (") + SDL_GetError() + ")");
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    current = this;
    // The result is ignored on purpose: the window counts as open without vsync.
    SetVsync(settings.vsync);
    return true;
}

bool Window::SetSize(int width, int height)
{
    if (!window || width <= 0 || height <= 0) return false;
    SDL_SetWindowSize(window, width, height);
    // A new size is centred again, so a larger window does not hang off the screen's edge.
    if (!IsFullscreen()) SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

bool Window::SetFullscreen(bool on)
{
    if (!window) return false;
    // Asking for the present state succeeds without a call to SDL.
    if (on == IsFullscreen()) return true;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning(std::string("full screen cannot be changed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::SetVsync(bool on)
{
    if (!context) return false;
    // Without vsync the game still runs, only faster than the screen shows.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
        Debug::Log(
            std::string(on ? "vsync is not available: " : "vsync cannot be turned off: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::IsFullscreen() const
{
    // The desktop flag contains the bit of SDL_WINDOW_FULLSCREEN as well, so the whole mask is
    // compared; a plain non-zero test would also accept exclusive full screen.
    return window
        && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

int Window::ScreenWidth() const
{
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return width;
}

int Window::ScreenHeight() const
{
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return height;
}

void Window::Close()
{
    // Released in the reverse order of Open: the context before its window, and both before the
    // subsystem. Resetting each member lets Close run again, as it does from Open, Fail and the
    // destructor.
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo = false;
    // Another window may have been opened since; closing this one must not unset it.
    if (current == this) current = nullptr;
}

bool Window::PollEvents()
{
    SDL_Event event;
    // The queue is emptied even after a quit event, so listeners still get the events behind it.
    while (SDL_PollEvent(&event)) {
        // By index: a listener may add another while it is called.
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i](event);
        if (event.type == SDL_QUIT) quitRequested = true;
        // SDL_QUIT comes when the last window is closed. If others are open only this event
        // arrives, so the ID is compared to ignore theirs.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE && window
            && event.window.windowID == SDL_GetWindowID(window))
            quitRequested = true;
    }
    // The flag stays set until the next Open, so later calls return false too.
    return !quitRequested;
}

void Window::AddEventListener(EventListener listener) { listeners.push_back(std::move(listener)); }

int Window::Width() const
{
    int width = 0, height = 0;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    return width;
}

int Window::Height() const
{
    int width = 0, height = 0;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    return height;
}

void Window::SwapBuffers()
{
    if (window) SDL_GL_SwapWindow(window);
}
