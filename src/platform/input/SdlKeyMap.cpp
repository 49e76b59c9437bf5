#include "platform/input/SdlKeyMap.h"

namespace {

// SDL numbers the runs A..Z, 1..9 then 0, and F1..F12 in order; the game's names follow the same runs.
std::optional<KeyCode> FromRun(SDL_Scancode scancode, SDL_Scancode first, SDL_Scancode last, KeyCode start)
{
    if (scancode < first || scancode > last) return std::nullopt;
    return static_cast<KeyCode>(static_cast<int>(start) + (scancode - first));
}

}  // namespace

std::optional<KeyCode> SdlKeyMap::FromScancode(SDL_Scancode scancode)
{
    if (auto letter = FromRun(scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z, KeyCode::A)) return letter;
    if (auto digit = FromRun(scancode, SDL_SCANCODE_1, SDL_SCANCODE_9, KeyCode::Alpha1)) return digit;
    if (auto function = FromRun(scancode, SDL_SCANCODE_F1, SDL_SCANCODE_F12, KeyCode::F1)) return function;
    switch (scancode) {
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    // Android's back button arrives as AC Back; the game treats it as Escape (pause, close a panel).
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    default:
        return std::nullopt;
    }
}
