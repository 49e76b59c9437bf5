#include "platform/input/SdlInput.h"

#include <SDL.h>
#include <string>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/SdlFingers.h"
#include "platform/input/SdlGamepad.h"
#include "platform/input/SdlKeyMap.h"
#include "platform/input/SdlPointer.h"
#include "platform/input/TouchLayout.h"

void SdlInput::Start()
{
    // A finger is a finger: SDL must not also report it as a mouse (nor the mouse as a finger),
    // or every tap would press the UI twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Debug::LogWarning(std::string("Gamepads are not available: ") + SDL_GetError());
}

void SdlInput::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        HandleMouseMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    default:
        if (SdlGamepad::HandleEvent(event)) TouchLayout::SetTouchInUse(false);
        break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key)
{
    // Held keys repeat; the game wants the press and the release only.
    if (key.repeat) return;
    const auto code = SdlKeyMap::FromScancode(key.keysym.scancode);
    if (!code) return;
    const bool down = key.state == SDL_PRESSED;
    Input::SetKey(*code, down);
    // Android's back button sits beside the touch screen; pressing it is no switch of device.
    if (down && key.keysym.scancode != SDL_SCANCODE_AC_BACK) TouchLayout::SetTouchInUse(false);
}

void SdlInput::HandleMouseMotion(const SDL_MouseMotionEvent& motion)
{
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    SdlPointer::RefreshFrom(motion.windowID);
    if (!relative) {
        Input::SetMousePosition(
            SdlPointer::FromWindow(static_cast<float>(motion.x), static_cast<float>(motion.y)));
    } else if (skipNextMotion) {
        // Holding the cursor can report one jump from wherever it was; that is no turn of the head.
        skipNextMotion = false;
    } else {
        Input::AddMouseDelta(
            SdlPointer::DeltaFromWindow(static_cast<float>(motion.xrel), static_cast<float>(motion.yrel)));
    }
    if (motion.xrel != 0 || motion.yrel != 0) TouchLayout::SetTouchInUse(false);
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button)
{
    if (button.which == SDL_TOUCH_MOUSEID) return;
    int index = -1;
    if (button.button == SDL_BUTTON_LEFT) index = 0;
    if (button.button == SDL_BUTTON_RIGHT) index = 1;
    if (button.button == SDL_BUTTON_MIDDLE) index = 2;
    if (index < 0) return;
    SdlPointer::RefreshFrom(button.windowID);
    if (!relative)
        Input::SetMousePosition(
            SdlPointer::FromWindow(static_cast<float>(button.x), static_cast<float>(button.y)));
    const bool down = button.state == SDL_PRESSED;
    Input::SetMouseButton(index, down);
    if (down) TouchLayout::SetTouchInUse(false);
}

void SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // Notches away from the player are positive, whatever the system's "natural" scrolling says.
    const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    if (notches != 0.0f) Input::AddScroll(notches);
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type)
{
    SdlPointer::RefreshFrom(finger.windowID);
    const int id = SdlFingers::Id(finger.touchId, finger.fingerId, type == SDL_FINGERDOWN);
    Input::SetTouch(id, SdlPointer::FromFinger(finger.x, finger.y), type != SDL_FINGERUP);
    if (type == SDL_FINGERUP) SdlFingers::Lift(finger.touchId, finger.fingerId);
    TouchLayout::SetTouchInUse(true);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window)
{
    // Keys released while another window has the focus never reach this one; let go of them all.
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseKeysAndButtons();
}

void SdlInput::ReleaseKeysAndButtons()
{
    for (int key = 0; key < KeyCodeCount; ++key) Input::SetKey(static_cast<KeyCode>(key), false);
}

void SdlInput::SetRelativeMouse(bool on)
{
    relative = on;
    skipNextMotion = on;
    // Without a video system (headless, tests) there is no cursor to hold, and SDL must not be asked.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0 && on)
        Debug::LogWarning(std::string("Mouse look cannot hold the cursor: ") + SDL_GetError());
}
