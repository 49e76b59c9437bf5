// Everything the devices say, kept in two layers: what the window layer (or a test, or the bot)
// has injected so far, and the frame's fixed view of it that game code reads.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/DigitalInput.h"
#include "platform/input/Gamepad.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class InputState {
public:
    // Injection, between frames. Screen points are pixels with the origin at the bottom-left.
    void SetKey(KeyCode key, bool down);
    void SetMousePosition(Vector2 position);
    // Relative motion with the cursor held still (mouse look), added to the frame's delta.
    void AddMouseDelta(Vector2 delta) { pendingDelta += delta; }
    void AddScroll(float amount) { pendingScroll += amount; }
    void SetTouch(int fingerId, Vector2 position, bool down);
    void CancelTouch(int fingerId);
    void SetGamepadAxis(GamepadAxis axis, float value);
    void SetGamepadButton(GamepadButton button, bool down);

    // The frame's input step: fixes what this frame reads and works out the edges.
    void BeginFrame();
    // A press taken at the input step (DigitalInput::Hide): gone from this frame's view on.
    void HideKey(KeyCode key) { keys[Index(key)].Hide(); }
    void HideButton(GamepadButton button) { buttons[Index(button)].Hide(); }

    // The frame's view.
    const DigitalInput& Key(KeyCode key) const { return keys[Index(key)]; }
    Vector2 mousePosition() const { return framePosition; }
    Vector2 mouseDelta() const { return frameDelta; }
    float mouseScroll() const { return frameScroll; }
    const std::vector<Touch>& touches() const { return frameTouches; }
    float GamepadAxisValue(GamepadAxis axis) const { return frameAxes[Index(axis)]; }
    const DigitalInput& Button(GamepadButton button) const { return buttons[Index(button)]; }

private:
    struct RawTouch {
        int fingerId = 0;
        Vector2 position;
        Vector2 lastFramePosition;
        bool down = true;
        bool canceled = false;
        bool fresh = true;  // not yet reported as Began
    };

    template <class E> static size_t Index(E value) { return static_cast<size_t>(value); }
    RawTouch* FindTouch(int fingerId);
    void StepTouches();

    std::array<DigitalInput, KeyCodeCount> keys {};
    std::array<DigitalInput, GamepadButtonCount> buttons {};
    std::array<float, GamepadAxisCount> axes {};
    std::array<float, GamepadAxisCount> frameAxes {};

    Vector2 position;
    bool positionKnown = false;  // no cursor position has come yet
    Vector2 pendingDelta;
    float pendingScroll = 0.0f;
    Vector2 framePosition;
    Vector2 frameDelta;
    float frameScroll = 0.0f;

    std::vector<RawTouch> rawTouches;
    std::vector<Touch> frameTouches;
};
