// The game controllers SDL finds: opened when plugged in, closed when pulled out, and their
// sticks, triggers and buttons written into Input's gamepad state. All open pads drive the one
// gamepad the game reads.
#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/Gamepad.h"

class SdlGamepad {
public:
    // Sticks read 0 inside this part of their throw, then rise from 0 to 1 over the rest, so a
    // worn stick at rest does not walk the player.
    static inline float stickDeadZone = 0.2f;
    static inline float triggerDeadZone = 0.05f;

    // Controller events only; true when the event moved a stick past its dead zone, pressed a
    // button or pulled a trigger (the player is using the pad).
    static bool HandleEvent(const SDL_Event& event);
    static int OpenCount() { return static_cast<int>(open.size()); }
    // Closes every pad and releases the gamepad state.
    static void CloseAll();

    // A stick's value after the dead zone: direction kept, length rescaled to 0..1.
    static Vector2 ApplyDeadZone(Vector2 raw, float deadZone);

private:
    static void Open(int deviceIndex);
    static void Close(SDL_JoystickID instance);
    static bool MoveAxis(SDL_GameControllerAxis axis, Sint16 value);
    static bool SetButton(SDL_GameControllerButton button, bool down);
    static void ReleaseState();

    struct Pad {
        SDL_JoystickID instance = -1;
        SDL_GameController* controller = nullptr;
    };
    static inline std::vector<Pad> open;
    static inline Vector2 rawLeft;
    static inline Vector2 rawRight;
};
