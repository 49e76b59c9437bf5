#include "platform/input/InputState.h"

#include <algorithm>

void InputState::SetKey(KeyCode key, bool down)
{
    if (Index(key) < keys.size()) keys[Index(key)].Set(down);
}

void InputState::SetMousePosition(Vector2 value)
{
    // The first position the window reports is where the cursor happens to be, not a movement.
    if (positionKnown) pendingDelta += value - position;
    positionKnown = true;
    position = value;
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value)
{
    if (Index(axis) < axes.size()) axes[Index(axis)] = value;
}

void InputState::SetGamepadButton(GamepadButton button, bool down)
{
    if (Index(button) < buttons.size()) buttons[Index(button)].Set(down);
}

InputState::RawTouch* InputState::FindTouch(int fingerId)
{
    auto found = std::find_if(
        rawTouches.begin(), rawTouches.end(), [&](const RawTouch& t) { return t.fingerId == fingerId; });
    return found == rawTouches.end() ? nullptr : &*found;
}

void InputState::SetTouch(int fingerId, Vector2 at, bool down)
{
    RawTouch* touch = FindTouch(fingerId);
    if (!touch) {
        // A lift with no finger down is a stray event; there is nothing to end.
        if (!down) return;
        rawTouches.push_back({fingerId, at, at});
        return;
    }
    touch->position = at;
    touch->down = down;
    if (down) touch->canceled = false;
}

void InputState::CancelTouch(int fingerId)
{
    if (RawTouch* touch = FindTouch(fingerId)) {
        touch->down = false;
        touch->canceled = true;
    }
}

void InputState::BeginFrame()
{
    for (DigitalInput& key : keys) key.Step();
    for (DigitalInput& button : buttons) button.Step();
    frameAxes = axes;
    framePosition = position;
    frameDelta = pendingDelta;
    frameScroll = pendingScroll;
    pendingDelta = Vector2::zero();
    pendingScroll = 0.0f;
    StepTouches();
}

void InputState::StepTouches()
{
    frameTouches.clear();
    for (RawTouch& raw : rawTouches) {
        Touch touch {raw.fingerId, raw.position, raw.position - raw.lastFramePosition, TouchPhase::Began};
        if (raw.fresh) {
            // A tap that began and ended between frames still shows as Began, then Ended next frame.
            raw.fresh = false;
            touch.deltaPosition = Vector2::zero();
        } else if (!raw.down) {
            touch.phase = raw.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase = touch.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        raw.lastFramePosition = raw.position;
        frameTouches.push_back(touch);
    }
    // Ended and canceled fingers were reported once; they go now.
    std::erase_if(rawTouches, [&](const RawTouch& raw) {
        return std::any_of(frameTouches.begin(), frameTouches.end(), [&](const Touch& t) {
            return t.fingerId == raw.fingerId
                && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
        });
    });
}
