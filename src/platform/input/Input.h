// The player's devices as the game reads them: keys, mouse, touches and gamepad. The window
// layer, tests and the autoplay bot inject device state here; each frame's input step fixes
// what that frame reads, so "pressed this frame" is true for exactly one frame.
// Screen points are pixels with the origin at the bottom-left, +y up, as in the UI.
#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class Input {
public:
    // Reading: the frame's view, fixed at its input step.
    static bool GetKey(KeyCode key) { return state.Key(key).held; }
    static bool GetKeyDown(KeyCode key) { return state.Key(key).down; }
    static bool GetKeyUp(KeyCode key) { return state.Key(key).up; }
    // 0 left, 1 right, 2 middle: the same controls as KeyCode::Mouse0..Mouse2.
    static bool GetMouseButton(int button) { return ValidMouse(button) && GetKey(MouseKey(button)); }
    static bool GetMouseButtonDown(int button) { return ValidMouse(button) && GetKeyDown(MouseKey(button)); }
    static bool GetMouseButtonUp(int button) { return ValidMouse(button) && GetKeyUp(MouseKey(button)); }
    static Vector2 mousePosition() { return state.mousePosition(); }
    // Movement since the previous frame, in pixels (+y up).
    static Vector2 mouseDelta() { return state.mouseDelta(); }
    // Wheel notches since the previous frame, positive away from the player.
    static float mouseScrollDelta() { return state.mouseScroll(); }
    static const std::vector<Touch>& touches() { return state.touches(); }
    static int touchCount() { return static_cast<int>(state.touches().size()); }
    static Touch GetTouch(int index);
    static float GetGamepadAxis(GamepadAxis axis) { return state.GamepadAxisValue(axis); }
    static bool GetGamepadButton(GamepadButton b) { return state.Button(b).held; }
    static bool GetGamepadButtonDown(GamepadButton b) { return state.Button(b).down; }
    static bool GetGamepadButtonUp(GamepadButton b) { return state.Button(b).up; }

    // Injection: seen from the next frame's input step on.
    static void SetKey(KeyCode key, bool down) { state.SetKey(key, down); }
    static void SetMouseButton(int button, bool down)
    {
        if (ValidMouse(button)) SetKey(MouseKey(button), down);
    }
    static void SetMousePosition(Vector2 position) { state.SetMousePosition(position); }
    static void AddMouseDelta(Vector2 delta) { state.AddMouseDelta(delta); }
    static void AddScroll(float notches) { state.AddScroll(notches); }
    static void SetTouch(int fingerId, Vector2 position, bool down)
    {
        state.SetTouch(fingerId, position, down);
    }
    static void CancelTouch(int fingerId) { state.CancelTouch(fingerId); }
    static void SetGamepadAxis(GamepadAxis axis, float value) { state.SetGamepadAxis(axis, value); }
    static void SetGamepadButton(GamepadButton b, bool down) { state.SetGamepadButton(b, down); }

    // A press the key prompt took at the input step: the rest of the game never sees it.
    static void HideKey(KeyCode key) { state.HideKey(key); }
    static void HideGamepadButton(GamepadButton b) { state.HideButton(b); }

    // The frame's input step for devices and touch controls alike; the world's beforeFrame
    // hook runs it once InstallFrameHook has been called (calling that again adds nothing).
    static void BeginFrame();
    static void InstallFrameHook();

    // Forgets every device state: a fresh start for a test or a new run of the bot.
    static void Reset() { state = InputState(); }

private:
    static bool ValidMouse(int button) { return button >= 0 && button <= 2; }
    static KeyCode MouseKey(int button)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    }

    static inline InputState state;
};
