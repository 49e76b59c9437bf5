/*
 * Answers reads of known options by combining one constant table with the values in PlayerPrefs. A
 * getter looks up the key, reads the store with the option's default, and clamps numbers to the
 * option's range; keys outside the table go straight to the store. Nothing is written back, so an
 * out-of-range value stays stored as it was.
 */
#include "platform/prefs/PlayerOptions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/prefs/PlayerPrefs.h"

namespace {

using Kind = PlayerOptions::Kind;
using P = PlayerOptions;

// Each default is the game as it played before the option existed: the rig camera's 65 degrees,
// the kit's head bob, the window the command line opened, vsync on, no frame cap, the HUD's own
// crosshair and health bar, the shipped touch layout.
constexpr std::array<PlayerOptions::Option, 14> options = {{
    {P::FieldOfView, Kind::Float, 65.0f, "", 60.0f, 110.0f},
    {P::ViewBob, Kind::Int, 1.0f, "", 0.0f, 1.0f},
    {P::WindowSize, Kind::String, 0.0f, "", 0.0f, 0.0f},
    {P::Fullscreen, Kind::Int, -1.0f, "", -1.0f, 1.0f},
    {P::VSync, Kind::Int, 1.0f, "", 0.0f, 1.0f},
    {P::FrameCap, Kind::Int, 0.0f, "", 0.0f, 1000.0f},
    {P::InvertLookY, Kind::Int, 0.0f, "", 0.0f, 1.0f},
    {P::InterfaceScale, Kind::Float, 1.0f, "", 0.75f, 1.5f},
    {P::CrosshairSize, Kind::Float, 1.0f, "", 0.5f, 2.0f},
    {P::CrosshairColor, Kind::String, 0.0f, "", 0.0f, 0.0f},
    {P::ColorBlindHealth, Kind::Int, 0.0f, "", 0.0f, 1.0f},
    {P::PauseOnFocusLoss, Kind::Int, 0.0f, "", 0.0f, 1.0f},
    {P::TouchScale, Kind::Float, 1.0f, "", 0.75f, 1.5f},
    {P::TouchLeftHanded, Kind::Int, 0.0f, "", 0.0f, 1.0f},
}};

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run.
const PlayerOptions::Option* PlayerOptions::Find(std::string_view key)
{
    for (const Option& option : options)
        if (option.key == key) return &option;
    return nullptr;
}

// The table can hold only one default per key; this key's depends on the platform and replaces the
// table's 0.
float PlayerOptions::DefaultNumber(const Option& option)
{
    if (option.key == PauseOnFocusLoss) return OnPhone() ? 1.0f : 0.0f;
    return option.defaultNumber;
}

// The store finds a value only under the kind it was saved as, so an Int option is read through
// GetInt and converted. A stored FieldOfView of 130 reads as 110.
float PlayerOptions::GetFloat(std::string_view key)
{
    const Option* option = Find(key);
    if (!option) return PlayerPrefs::GetFloat(key);
    if (option->kind == Kind::Int) return static_cast<float>(GetInt(key));
    const float value = PlayerPrefs::GetFloat(key, DefaultNumber(*option));
    return std::clamp(value, option->min, option->max);
}

int PlayerOptions::GetInt(std::string_view key)
{
    const Option* option = Find(key);
    if (!option) return PlayerPrefs::GetInt(key);
    // Rounds to nearest, halves away from zero: a FieldOfView of 72.5 reads as 73. GetFloat
    // handles Float options itself, so the two getters cannot call each other endlessly.
    if (option->kind == Kind::Float) return static_cast<int>(std::lround(GetFloat(key)));
    const int value = PlayerPrefs::GetInt(key, static_cast<int>(DefaultNumber(*option)));
    return std::clamp(value, static_cast<int>(option->min), static_cast<int>(option->max));
}

std::string PlayerOptions::GetString(std::string_view key)
{
    const Option* option = Find(key);
    return PlayerPrefs::GetString(key, option ? option->defaultText : std::string_view());
}

bool PlayerOptions::PausesOnFocusLoss(bool phone)
{
    return PlayerPrefs::GetInt(PauseOnFocusLoss, phone ? 1 : 0) > 0;
}

bool PlayerOptions::OnPhone()
{
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}
