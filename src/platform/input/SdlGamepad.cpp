/*
 * Turns SDL controller events into Input's gamepad axes and buttons. HandleEvent sends plug events
 * to Open and Close, which keep the list of open pads, and motion or button events to MoveAxis and
 * SetButton, which write straight to Input. The raw stick positions are shared by all pads and
 * kept between events, because SDL reports one axis at a time. ReleaseState clears them together
 * with Input's state once no pad is left.
 */
#include "platform/input/SdlGamepad.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"

namespace {

// A button with no counterpart here gives nullopt, and SetButton then leaves Input untouched.
std::optional<GamepadButton> ButtonFor(SDL_GameControllerButton button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

// SDL's axes run -32768..32767; its sticks point +y down, the game's up.
float Unit(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

Vector2 SdlGamepad::ApplyDeadZone(Vector2 raw, float deadZone)
{
    // With a dead zone of 0.2, a raw (0.6, 0) has length 0.6, which scales to (0.6 - 0.2) / 0.8 =
    // 0.5, so the result is (0.5, 0). A push just past the edge therefore starts near 0 instead of
    // jumping to 0.2.
    const float length = raw.magnitude();
    // A dead zone of 1 or more would make the divisor below zero or negative. For a dead zone of 0
    // or more, this also stops a centred stick from being divided by its zero length.
    if (length <= deadZone || deadZone >= 1.0f) return Vector2::zero();
    // Measured round the centre, not per axis, so a diagonal push is not squared off.
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    // Dividing by the length leaves only the direction. A raw (1, 1) is about 1.41 long, so its
    // scaled length is capped at 1 and it comes out near (0.71, 0.71).
    return raw / length * scaled;
}

bool SdlGamepad::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    // SDL gives a device index in an added event but an instance id in a removed one, so Open and
    // Close take different kinds of number.
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return false;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return false;
    case SDL_CONTROLLERAXISMOTION:
        return MoveAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return SetButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
            event.type == SDL_CONTROLLERBUTTONDOWN);
    default:
        return false;
    }
}

void SdlGamepad::Open(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        // A pad that vanished between plugging in and opening: the game plays on without it.
        Debug::LogWarning(
            "Gamepad " + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
        return;
    }
    // The device index can change as pads come and go, so the pad is remembered by its instance
    // id, which later events carry.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const bool known
        = std::any_of(open.begin(), open.end(), [&](const Pad& pad) { return pad.instance == instance; });
    // SDL counts opens of the same controller, so this close only gives back the extra one and the
    // listed pad keeps working.
    if (known) {
        // SDL reports pads present at start-up twice on some systems; the pad is open already.
        SDL_GameControllerClose(controller);
        return;
    }
    open.push_back({instance, controller});
    const char* name = SDL_GameControllerName(controller);
    Debug::Log(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepad::Close(SDL_JoystickID instance)
{
    const auto found
        = std::find_if(open.begin(), open.end(), [&](const Pad& pad) { return pad.instance == instance; });
    // A pad that failed to open was never listed, so its removal ends here.
    if (found == open.end()) return;
    SDL_GameControllerClose(found->controller);
    open.erase(found);
    // A stick held or a button down as the pad is pulled out must not stay pushed.
    if (open.empty()) ReleaseState();
}

void SdlGamepad::CloseAll()
{
    for (const Pad& pad : open) SDL_GameControllerClose(pad.controller);
    open.clear();
    ReleaseState();
}

void SdlGamepad::ReleaseState()
{
    // Without this, the first one-axis event from the next pad would be combined with the old
    // pad's other axis.
    rawLeft = rawRight = Vector2::zero();
    for (int axis = 0; axis < GamepadAxisCount; ++axis)
        Input::SetGamepadAxis(static_cast<GamepadAxis>(axis), 0.0f);
    for (int button = 0; button < GamepadButtonCount; ++button)
        Input::SetGamepadButton(static_cast<GamepadButton>(button), false);
}

bool SdlGamepad::MoveAxis(SDL_GameControllerAxis axis, Sint16 value)
{
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // Triggers rest at 0 and only pull one way, so a negative reading counts as no pull.
        float pull = std::max(0.0f, Unit(value));
        // The same rescaling as for sticks, on one axis: with a dead zone of 0.05, a pull of 0.525
        // becomes 0.475 / 0.95 = 0.5.
        pull = pull <= triggerDeadZone ? 0.0f : (pull - triggerDeadZone) / (1.0f - triggerDeadZone);
        const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        Input::SetGamepadAxis(left ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger, pull);
        return pull > 0.0f;
    }
    const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    if (!left && axis != SDL_CONTROLLER_AXIS_RIGHTX && axis != SDL_CONTROLLER_AXIS_RIGHTY) return false;
    // The event replaces one component and the other keeps its last raw value. It must be the raw
    // one, since feeding back a scaled value would apply the dead zone twice.
    Vector2& raw = left ? rawLeft : rawRight;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX)
        raw.x = Unit(value);
    else
        raw.y = -Unit(value);
    const Vector2 stick = ApplyDeadZone(raw, stickDeadZone);
    // Both axes are written although one moved, because the shared length changes both. With x
    // resting at 0.18, the stick reads zero; when y reaches 0.24 the length is 0.3, and the stick
    // becomes (0.075, 0.1).
    Input::SetGamepadAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX, stick.x);
    Input::SetGamepadAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY, stick.y);
    return stick != Vector2::zero();
}

bool SdlGamepad::SetButton(SDL_GameControllerButton button, bool down)
{
    const auto mapped = ButtonFor(button);
    if (!mapped) return false;
    Input::SetGamepadButton(*mapped, down);
    // A release is still written to Input but does not count as using the pad.
    return down;
}
