/*
 * Holds the named buttons and axes in one shared Controls object, which every lookup, write and
 * binding change goes through. Direct writes from SetButton and SetAxis are stored beside the
 * bindings, and BeginFrame reads the bound inputs once per frame, steps each button and fixes each
 * axis's bound value. The Get methods then only read those results, so bound input stays the same
 * for all readers within a frame. LoadBindings checks and merges the tables, and SetBindings puts
 * the result in place.
 */
#include "platform/input/TouchControls.h"

#include <cmath>

#include "platform/core/Debug.h"

namespace {

// Every control the player's input reads; they exist whether or not anything is bound to them.
const char* const playerButtons[]
    = {"Left", "Right", "Forward", "Back", "Fire", "Zoom", "Reload", "Fire Mode", "Jump", "Crouch", "Prone",
        "Sprint", "Lean Left", "Lean Right", "Use", "Toggle Camera", "Throw Grenade", "Melee Attack",
        "Toggle Flashlight", "Holster Weapon", "Drop Weapon", "Bullet Time", "Toggle Deadzone Aiming", "Help",
        "Main Menu", "Pause", "Select Next Weapon", "Select Previous Weapon", "Select Next Grenade",
        "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4", "Select Weapon 5",
        "Select Weapon 6", "Select Weapon 7", "Select Weapon 8", "Select Weapon 9", "Select Weapon 0"};

const char* const playerAxes[]
    = {"Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y", "Mouse X", "Mouse Y",
        "Xbox R Trigger", "Xbox L Trigger", "Xbox Dpad X", "Xbox Dpad Y", "Mouse Scroll Wheel"};

}  // namespace

// Indexing a map creates a default entry, so these controls start released and unbound, and
// looking them up never warns.
TouchControls::Controls::Controls()
{
    for (const char* name : playerButtons) buttons[name];
    for (const char* name : playerAxes) axes[name];
}

// Built on first use, so a call made during static start-up in another source file still finds it
// ready.
TouchControls::Controls& TouchControls::controls()
{
    static Controls all;
    return all;
}

void TouchControls::WarnUnknown(std::string_view kind, std::string_view name)
{
    std::string key = std::string(kind) + " " + std::string(name);
    // The kind is part of the key, so a name missing both as a button and as an axis is warned
    // about once for each. Without this check, a misspelt name read every frame would flood the
    // log.
    if (!controls().warned.insert(key).second) return;
    Debug::LogWarning("TouchControls: no " + std::string(kind) + " named '" + std::string(name) + "'");
}

// The pointer leads into the map. Registering more controls does not move it, but Reset destroys
// the entry, so it should not be kept.
TouchControls::Button* TouchControls::FindButton(std::string_view name)
{
    auto found = controls().buttons.find(name);
    if (found != controls().buttons.end()) return &found->second;
    WarnUnknown("button", name);
    return nullptr;
}

TouchControls::Axis* TouchControls::FindAxis(std::string_view name)
{
    auto found = controls().axes.find(name);
    if (found != controls().axes.end()) return &found->second;
    WarnUnknown("axis", name);
    return nullptr;
}

bool TouchControls::GetButton(std::string_view name)
{
    const Button* button = FindButton(name);
    return button && button->state.held;
}

bool TouchControls::GetButtonDown(std::string_view name)
{
    const Button* button = FindButton(name);
    return button && button->state.down;
}

bool TouchControls::GetButtonUp(std::string_view name)
{
    const Button* button = FindButton(name);
    return button && button->state.up;
}

float TouchControls::GetAxis(std::string_view name)
{
    const Axis* axis = FindAxis(name);
    if (!axis) return 0.0f;
    // Sizes are compared without their sign but the signed value is returned: a set value of 0.5
    // against a bound -0.8 gives -0.8. On a tie the set value wins, and the two are never added
    // together.
    return std::fabs(axis->value) >= std::fabs(axis->boundValue) ? axis->value : axis->boundValue;
}

void TouchControls::SetButton(std::string_view name, bool held)
{
    if (Button* button = FindButton(name)) button->state.Set(held);
}

void TouchControls::PressButton(std::string_view name)
{
    if (Button* button = FindButton(name)) {
        // A tap: down and up before the next frame, which still sees it held for that frame.
        button->state.Set(true);
        button->state.Set(false);
    }
}

void TouchControls::SetAxis(std::string_view name, float value)
{
    if (Axis* axis = FindAxis(name)) axis->value = value;
}

// Registering a name again leaves the existing control with its state and bindings.
void TouchControls::RegisterButton(const std::string& name) { controls().buttons[name]; }
void TouchControls::RegisterAxis(const std::string& name) { controls().axes[name]; }
bool TouchControls::HasButton(std::string_view name) { return controls().buttons.contains(name); }
bool TouchControls::HasAxis(std::string_view name) { return controls().axes.contains(name); }

std::vector<std::string> TouchControls::ButtonNames()
{
    std::vector<std::string> names;
    for (const auto& [name, _] : controls().buttons) names.push_back(name);
    return names;
}

std::vector<std::string> TouchControls::AxisNames()
{
    std::vector<std::string> names;
    for (const auto& [name, _] : controls().axes) names.push_back(name);
    return names;
}

void TouchControls::BeginFrame()
{
    for (auto& [name, button] : controls().buttons) {
        bool bound = false;
        // Several inputs can hold one button; it counts as bound-held until the last of them is
        // let go.
        for (const InputSource& source : button.bindings) bound = bound || source.Held();
        // Unbound buttons are stepped too, with false, so that those driven only by SetButton or
        // PressButton also get their edges.
        button.state.Step(bound);
    }
    for (auto& [name, axis] : controls().axes) {
        // Starts from zero each frame, or an axis would keep its largest past push after the input
        // is released. Bindings reading 0.3 and -0.7 give -0.7, and equal sizes keep the earlier
        // binding.
        axis.boundValue = 0.0f;
        for (const AxisBinding& binding : axis.bindings) {
            const float value = binding.Value();
            if (std::fabs(value) > std::fabs(axis.boundValue)) axis.boundValue = value;
        }
    }
}

// Returns the first clash found, or an empty string if there is none. A name known to neither map
// passes, since SetBindings registers it. Without this check, a misplaced name would create a
// second control of the other kind, and the real one would stay unbound.
std::string TouchControls::KindClash(const InputBindings& bindings)
{
    for (const auto& [name, _] : bindings.buttons())
        if (controls().axes.contains(name))
            return "'" + name + "' is an axis but is listed under \"buttons\"";
    for (const auto& [name, _] : bindings.axes())
        if (controls().buttons.contains(name))
            return "'" + name + "' is a button but is listed under \"axes\"";
    return {};
}

void TouchControls::SetBindings(const InputBindings& bindings)
{
    // All controls are cleared first, so one that the new table leaves out ends up unbound instead
    // of keeping its old inputs. Held states and set axis values are not touched.
    for (auto& [name, button] : controls().buttons) button.bindings.clear();
    for (auto& [name, axis] : controls().axes) axis.bindings.clear();
    for (const auto& [name, sources] : bindings.buttons()) controls().buttons[name].bindings = sources;
    for (const auto& [name, list] : bindings.axes()) controls().axes[name].bindings = list;
    controls().current = bindings;
}

bool TouchControls::LoadBindings(
    const std::filesystem::path& defaultsFile, const std::filesystem::path& overrideFile)
{
    std::string error;
    auto table = InputBindings::Load(defaultsFile, error);
    // KindClash's answer replaces error, so an empty error means the table both loaded and passed
    // the check. This relies on Load filling error whenever it returns no table.
    if (table && !(error = KindClash(*table)).empty()) error = defaultsFile.string() + ": " + error;
    if (!error.empty()) {
        Debug::LogError("Input bindings: " + error);
        // The shipped table and player file remembered from an earlier load stay as they were.
        SetBindings({});
        return false;
    }
    // Copied before the player's table is laid over it, so ShippedBindings still gives the plain
    // defaults.
    controls().shipped = *table;
    controls().playerFile = overrideFile;
    // With an error code passed in, exists reports a failed lookup as false instead of throwing,
    // and the defaults are used.
    std::error_code missing;
    if (!overrideFile.empty() && std::filesystem::exists(overrideFile, missing)) {
        auto over = InputBindings::Load(overrideFile, error);
        // The player's table is checked before Overlay, so a faulty one changes nothing in the
        // defaults.
        if (over && !(error = KindClash(*over)).empty()) error = overrideFile.string() + ": " + error;
        if (error.empty())
            table->Overlay(*over);
        else
            Debug::LogError("Input bindings: ignoring the player's bindings, " + error
                + "; the file is left as it is and the default bindings are used");
    }
    SetBindings(*table);
    return true;
}

// The constructor runs again for the new object, so added controls, remembered tables, the player
// file's path and the list of names already warned about are dropped as well.
void TouchControls::Reset() { controls() = Controls(); }
