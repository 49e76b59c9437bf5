/*
 * Translates pad axis and button names to enum values and back through two tables in which a
 * name's position is its enum value.
 */
#include "platform/input/Gamepad.h"

#include <array>

namespace {

// Must keep the order of GamepadAxis: LeftTrigger sits at index 4 and Lookup casts that 4 straight
// to the enum.
constexpr std::array<std::string_view, GamepadAxisCount> axisNames
    = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

constexpr std::array<std::string_view, GamepadButtonCount> buttonNames
    = {"A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "LeftStick", "RightStick",
        "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

template <class E, size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name)
{
    return Lookup<GamepadAxis>(axisNames, name);
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name)
{
    return Lookup<GamepadButton>(buttonNames, name);
}

std::string_view GamepadButtonName(GamepadButton button)
{
    // A negative value becomes a huge size_t, so the single comparison below covers both ends.
    const auto index = static_cast<size_t>(button);
    return index < buttonNames.size() ? buttonNames[index] : std::string_view();
}
