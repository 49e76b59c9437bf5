// The desktop binding table: which keys, mouse and pad inputs drive each named control.
// It is data (assets/input/bindings.json, with the player's own file laid over it):
//   { "buttons": { "Fire": ["Mouse0", "Gamepad RightShoulder"] },
//     "axes": { "Mouse X": [{ "source": "Mouse DeltaX", "scale": 0.1 }],
//               "Xbox Dpad X": [{ "negative": "Gamepad DpadLeft", "positive": "Gamepad DpadRight" }],
//               "Joystick Move X": ["Gamepad LeftX"] } }
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"

// An axis from one analog source, or from a pair of sources pushing it each way.
struct AxisBinding {
    InputSource positive;
    std::optional<InputSource> negative;
    float scale = 1.0f;

    float Value() const { return (positive.Value() - (negative ? negative->Value() : 0.0f)) * scale; }
};

class InputBindings {
public:
    using ButtonTable = std::map<std::string, std::vector<InputSource>, std::less<>>;
    using AxisTable = std::map<std::string, std::vector<AxisBinding>, std::less<>>;

    // A bindings file's text; nullopt on a problem, with `error` naming the entry and the fault.
    static std::optional<InputBindings> Parse(std::string_view text, std::string& error);
    // As Parse, from a file; `error` then starts with the file's path.
    static std::optional<InputBindings> Load(const std::filesystem::path& file, std::string& error);

    // The player's own table: every control it names takes its bindings (an empty list
    // unbinds), the others keep theirs.
    void Overlay(const InputBindings& over);

    // Gives a button control these sources (an empty list unbinds it).
    void SetButton(const std::string& control, std::vector<InputSource> sources)
    {
        buttonTable[control] = std::move(sources);
    }
    void SetAxis(const std::string& control, std::vector<AxisBinding> bindings)
    {
        axisTable[control] = std::move(bindings);
    }
    // The table as a bindings file's text, which Parse reads back as this same table.
    std::string ToText() const;

    const ButtonTable& buttons() const { return buttonTable; }
    const AxisTable& axes() const { return axisTable; }

private:
    ButtonTable buttonTable;
    AxisTable axisTable;
};
