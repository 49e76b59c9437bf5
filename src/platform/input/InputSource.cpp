/*
 * Resolves a bindings-file name to a device input and reads that input from the frame's view.
 * FromName stores a kind and a code; Value picks the Input getter by the kind and casts the code
 * back to the enum it came from. The mouse movement and wheel kinds have no use for the code and
 * store 0.
 */
#include "platform/input/InputSource.h"

#include "platform/input/Input.h"

std::optional<InputSource> InputSource::FromName(std::string_view name)
{
    if (auto key = KeyCodeFromName(name)) return InputSource(Kind::Key, static_cast<int>(*key), name);
    if (name == "Mouse DeltaX") return InputSource(Kind::MouseDeltaX, 0, name);
    if (name == "Mouse DeltaY") return InputSource(Kind::MouseDeltaY, 0, name);
    if (name == "Mouse Wheel") return InputSource(Kind::MouseWheel, 0, name);
    // The trailing space belongs to the prefix, so "Gamepad DpadLeft" leaves exactly "DpadLeft"
    // for the lookups.
    constexpr std::string_view pad = "Gamepad ";
    if (name.starts_with(pad)) {
        const std::string_view rest = name.substr(pad.size());
        if (auto button = GamepadButtonFromName(rest))
            return InputSource(Kind::GamepadButton, static_cast<int>(*button), name);
        if (auto axis = GamepadAxisFromName(rest))
            return InputSource(Kind::GamepadAxis, static_cast<int>(*axis), name);
    }
    return std::nullopt;
}

float InputSource::Value() const
{
    switch (sourceKind) {
    case Kind::Key:
        return Input::GetKey(static_cast<KeyCode>(code)) ? 1.0f : 0.0f;
    case Kind::GamepadButton:
        return Input::GetGamepadButton(static_cast<GamepadButton>(code)) ? 1.0f : 0.0f;
    case Kind::GamepadAxis:
        return Input::GetGamepadAxis(static_cast<GamepadAxis>(code));
    case Kind::MouseDeltaX:
        return Input::mouseDelta().x;
    case Kind::MouseDeltaY:
        return Input::mouseDelta().y;
    case Kind::MouseWheel:
        return Input::mouseScrollDelta();
    }
    return 0.0f;
}

// The sign counts: a stick at -1 is not held, and neither is a trigger at exactly 0.5.
bool InputSource::Held() const { return Value() > 0.5f; }
