// One thing on a device that a control can be bound to: a key or mouse button, a pad button,
// a pad stick or trigger, the mouse movement or the wheel. Named in the bindings file as
// "W", "Mouse0", "Gamepad A", "Gamepad LeftX", "Mouse DeltaX", "Mouse DeltaY", "Mouse Wheel".
#pragma once
#include <optional>
#include <string>
#include <string_view>

class InputSource {
public:
    enum class Kind { Key, GamepadButton, GamepadAxis, MouseDeltaX, MouseDeltaY, MouseWheel };

    static std::optional<InputSource> FromName(std::string_view name);

    // Read from the frame's device view. A digital source reads 1 or 0; an analog one counts
    // as held past half way (a trigger pulled bound to a button).
    float Value() const;
    bool Held() const;

    Kind kind() const { return sourceKind; }
    const std::string& name() const { return sourceName; }

private:
    InputSource(Kind kind, int code, std::string_view name) : sourceKind(kind), code(code), sourceName(name)
    {
    }

    Kind sourceKind = Kind::Key;
    int code = 0;  // the KeyCode, GamepadButton or GamepadAxis value
    std::string sourceName;
};
