// The player's comfort options beside the three settings sliders: the one list of their keys in
// the preference store, with each one's kind, range and default. Every default leaves the game as
// it plays when no option was ever touched, and a stored value outside its range (a store edited
// by hand, a later build's wider range) reads as the nearest value allowed.
#pragma once
#include <string>
#include <string_view>

class PlayerOptions {
public:
    enum class Kind { Int, Float, String };

    struct Option {
        std::string_view key;
        Kind kind = Kind::Int;
        float defaultNumber = 0.0f;
        std::string_view defaultText;
        float min = 0.0f;
        float max = 1.0f;
    };

    // Display.
    static constexpr std::string_view FieldOfView = "FieldOfView";  // degrees, vertical
    static constexpr std::string_view ViewBob = "ViewBob";          // 1: the head bobs with the stride
    static constexpr std::string_view WindowSize = "WindowSize";    // "1600x900"; "": as started
    static constexpr std::string_view Fullscreen = "Fullscreen";    // 1 on, 0 off, -1: as started
    static constexpr std::string_view VSync = "VSync";
    static constexpr std::string_view FrameCap = "FrameCap";  // frames per second; 0: no cap
    // Controls.
    static constexpr std::string_view InvertLookY = "InvertLookY";
    // Interface.
    static constexpr std::string_view InterfaceScale = "InterfaceScale";  // HUD and panel text
    static constexpr std::string_view CrosshairSize = "CrosshairSize";
    static constexpr std::string_view CrosshairColor = "CrosshairColor";  // "#RRGGBBAA"; "": the HUD's own
    static constexpr std::string_view ColorBlindHealth = "ColorBlindHealth";
    static constexpr std::string_view PauseOnFocusLoss = "PauseOnFocusLoss";
    // Touch.
    static constexpr std::string_view TouchScale = "TouchScale";
    static constexpr std::string_view TouchLeftHanded = "TouchLeftHanded";

    // The option of that key, or null for a key that is no option.
    static const Option* Find(std::string_view key);

    // The stored value brought into range, or the default when nothing is stored. A key that is
    // no option reads as the store's own default (0 or "").
    static float GetFloat(std::string_view key);
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);
    // An on/off option: on when its whole number is above 0.
    static bool GetFlag(std::string_view key) { return GetInt(key) > 0; }

    // An option's default as a number; phones pause in the background unless told otherwise,
    // desktops keep playing, as they always did.
    static float DefaultNumber(const Option& option);

    // Whether losing the screen pauses the game, on a phone or a desktop.
    static bool PausesOnFocusLoss(bool phone);
    // This build runs on a phone (the Android port), where the app is sent to the background.
    static bool OnPhone();
};
