/*
 * Merges the window mode the program started with and the stored preferences into one wanted mode,
 * and reports it when it differs from the mode last reported. Poll reads the store each time: its
 * first call fills in whatever the command line left open, and later calls take over just the
 * fields that changed since the previous one.
 */
#include "app/WindowOptions.h"

#include <charconv>

#include "app/AppOptions.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerOptions.h"

WindowOptions::WindowOptions(DisplayMode started, bool sizeFromCommandLine, bool fullscreenFromCommandLine)
    : started(started), sizeFromCommandLine(sizeFromCommandLine),
      fullscreenFromCommandLine(fullscreenFromCommandLine), wanted(started), applied(started)
{
}

std::optional<DisplayMode> WindowOptions::ParseSize(std::string_view text)
{
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    DisplayMode mode;
    auto number = [](std::string_view digits, int& value) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character that is no digit, so the end check is what
        // rejects trailing text: "1600x900x2" splits at the first x, and "900x2" parses as 900
        // with "x2" left over.
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    if (!number(text.substr(0, x), mode.width) || !number(text.substr(x + 1), mode.height))
        return std::nullopt;
    if (mode.width < AppOptions::MinWidth || mode.height < AppOptions::MinHeight
        || mode.width > AppOptions::MaxWidth || mode.height > AppOptions::MaxHeight)
        return std::nullopt;
    return mode;
}

WindowOptions::Stored WindowOptions::Read()
{
    return {PlayerOptions::GetString(PlayerOptions::WindowSize),
        PlayerOptions::GetInt(PlayerOptions::Fullscreen), PlayerOptions::GetFlag(PlayerOptions::VSync)};
}

void WindowOptions::TakeSize(const std::string& size)
{
    // Starting from the opened window's size means that clearing the stored size brings that size
    // back.
    wanted.width = started.width;
    wanted.height = started.height;
    if (size.empty()) return;
    if (auto parsed = ParseSize(size)) {
        wanted.width = parsed->width;
        wanted.height = parsed->height;
    } else {
        Debug::LogWarning("Window options: the stored window size '" + size
            + "' is not a size from 640x360 to 7680x4320; the window keeps its size");
    }
}

std::optional<DisplayMode> WindowOptions::Poll()
{
    const Stored now = Read();
    if (!seen) {
        // At start the command line's own choices stand; the store fills in the rest.
        if (!sizeFromCommandLine) TakeSize(now.size);
        if (!fullscreenFromCommandLine && now.fullscreen >= 0) wanted.fullscreen = now.fullscreen > 0;
        wanted.vsync = now.vsync;
    } else if (now != *seen) {
        // Each field is compared with its own last value, so toggling vsync does not pull in a
        // stored 1280x720 over a 1920x1080 given on the command line.
        if (now.size != seen->size) TakeSize(now.size);
        if (now.fullscreen != seen->fullscreen)
            wanted.fullscreen = now.fullscreen >= 0 ? now.fullscreen > 0 : started.fullscreen;
        wanted.vsync = now.vsync;
    }
    seen = now;
    if (wanted == applied) return std::nullopt;
    // Recorded before the caller switches the window, so each change is handed out once and not
    // repeated every frame.
    applied = wanted;
    return wanted;
}
