// Which game key an SDL key event is. Keys are read by their place on the keyboard (scancodes),
// so W, A, S, D walk the same way on every keyboard layout.
#pragma once
#include <SDL_scancode.h>
#include <optional>

#include "platform/input/KeyCode.h"

class SdlKeyMap {
public:
    // nullopt for keys the game never reads.
    static std::optional<KeyCode> FromScancode(SDL_Scancode scancode);
};
