// The window's display options from the preference store (size, full screen, vsync): the mode to
// switch the window to when the window loop starts, and again whenever the player changes one in
// the options panel. A size or full screen asked for on the command line holds at start; a choice
// the player makes during the run still counts.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct DisplayMode {
    int width = 1280;  // screen units, for the window off full screen
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;

    bool operator==(const DisplayMode&) const = default;
};

class WindowOptions {
public:
    // `started`: the window as it was opened; the flags say which parts the command line chose.
    WindowOptions(DisplayMode started, bool sizeFromCommandLine, bool fullscreenFromCommandLine);

    // The mode to switch to, when it differs from the one in use; nothing otherwise.
    std::optional<DisplayMode> Poll();

    // "1600x900" as a size within the window's limits; nothing for anything else.
    static std::optional<DisplayMode> ParseSize(std::string_view text);

private:
    struct Stored {
        std::string size;
        int fullscreen = -1;
        bool vsync = true;
        bool operator==(const Stored&) const = default;
    };

    static Stored Read();
    void TakeSize(const std::string& size);

    DisplayMode started;
    bool sizeFromCommandLine;
    bool fullscreenFromCommandLine;
    std::optional<Stored> seen;  // the store as last polled
    DisplayMode wanted;
    DisplayMode applied;
};
