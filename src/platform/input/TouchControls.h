// The named controls the player's input reads ("Fire", "Jump", "Mouse X", "Joystick Move X"...):
// buttons (held, pressed this frame, released this frame) and axes. The on-screen touch layout
// and the autoplay bot drive them directly; on desktops the binding table maps keys, mouse and
// gamepad to the same names. Edges are worked out once per frame, in the frame's input step.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/DigitalInput.h"
#include "platform/input/InputBindings.h"

class TouchControls {
public:
    // Reading. A name that was never registered reads as 0 / false and is warned about once.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // The largest push among the on-screen value and the bound inputs.
    static float GetAxis(std::string_view name);

    // Driving. Button changes show from the next frame's input step, for one whole frame at
    // least; an axis value holds until it is set again.
    static void SetButton(std::string_view name, bool held);
    // Down for the next frame, up the frame after: one tap of an on-screen button.
    static void PressButton(std::string_view name);
    static void SetAxis(std::string_view name, float value);

    // The layout or a bindings file may add controls beyond the player's own set.
    static void RegisterButton(const std::string& name);
    static void RegisterAxis(const std::string& name);
    static bool HasButton(std::string_view name);
    static bool HasAxis(std::string_view name);
    static std::vector<std::string> ButtonNames();
    static std::vector<std::string> AxisNames();

    // The shipped table, then the player's file over it if there is one. A broken player file is
    // logged (file and fault) and left as it is, and the shipped table is used alone. Returns false
    // only when the shipped table itself cannot be used; the controls are then unbound.
    static bool LoadBindings(
        const std::filesystem::path& defaultsFile, const std::filesystem::path& overrideFile);
    // Replaces the binding table; a control it names that is not known yet is registered.
    static void SetBindings(const InputBindings& bindings);

    // What the controls page rebinds from: the table in use, the shipped one that LoadBindings
    // read, and the player's file it looked for.
    static const InputBindings& CurrentBindings() { return controls().current; }
    static const InputBindings& ShippedBindings() { return controls().shipped; }
    static const std::filesystem::path& PlayerBindingsFile() { return controls().playerFile; }

    // The frame's input step (run by Input::BeginFrame, after the devices).
    static void BeginFrame();
    // Back to the player's own set of controls, unbound and released.
    static void Reset();

private:
    struct Button {
        DigitalInput state;
        std::vector<InputSource> bindings;
    };
    struct Axis {
        float value = 0.0f;       // set by the touch layout or the bot
        float boundValue = 0.0f;  // from the bound inputs, fixed at the frame's input step
        std::vector<AxisBinding> bindings;
    };
    struct Controls {
        std::map<std::string, Button, std::less<>> buttons;
        std::map<std::string, Axis, std::less<>> axes;
        std::set<std::string, std::less<>> warned;
        InputBindings current;
        InputBindings shipped;
        std::filesystem::path playerFile;
        Controls();
    };

    static Button* FindButton(std::string_view name);
    static Axis* FindAxis(std::string_view name);
    static std::string KindClash(const InputBindings& bindings);
    static void WarnUnknown(std::string_view kind, std::string_view name);

    static Controls& controls();
};
