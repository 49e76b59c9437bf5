// Made-up SDL events, as the window's event pump would hand them to its listeners. Window id 0
// is no window, so the pointer sizes set with SdlPointer::SetScreen are used.
#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

namespace SdlTestEvents {

inline SDL_Event Key(SDL_Scancode scancode, bool down, bool repeat = false)
{
    SDL_Event event {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    return event;
}

// x, y in window units from the top-left, as SDL reports the mouse.
inline SDL_Event MouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseMotion(int x, int y, int xrel, int yrel, Uint32 which = 0)
{
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

inline SDL_Event Wheel(float notches, bool flipped = false)
{
    SDL_Event event {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = notches;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// x, y as 0..1 of the window from its top-left, as SDL reports fingers.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return event;
}

inline SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_Event event {};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 7;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

inline SDL_Event PadButton(SDL_GameControllerButton button, bool down)
{
    SDL_Event event {};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = 7;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event Device(Uint32 type, Sint32 which)
{
    SDL_Event event {};
    event.type = type;
    event.cdevice.which = which;
    return event;
}

inline SDL_Event WindowEvent(SDL_WindowEventID what)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

}  // namespace SdlTestEvents
