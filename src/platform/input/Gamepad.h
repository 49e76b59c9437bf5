// A gamepad as plain state: the sticks, triggers and buttons of an Xbox-style pad, and their
// names in the bindings file ("Gamepad A", "Gamepad LeftX").
#pragma once
#include <optional>
#include <string_view>

// Sticks run -1..1 with +Y up; triggers run 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int GamepadAxisCount = 6;

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int GamepadButtonCount = 14;

// Names without the "Gamepad " prefix that the bindings file puts before them.
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
// "A", "DpadLeft": the name a button has after that prefix; "" for a value outside the enum.
std::string_view GamepadButtonName(GamepadButton button);
