// What the player or a script asked of this run of hartwood, read from the command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much unscaled time
    std::optional<std::uint32_t> seed;
    std::string dataDir;       // empty: the user's data folder
    std::optional<int> level;  // start the gameplay scene at this level
    bool autoplay = false;     // the bot plays that level through the player's controls
    // With --autoplay-goals: the goals the bot works through instead of the level's own list
    // (one goal a line, as a level file writes them); empty: the level's list.
    std::vector<std::string> autoplayGoals;
    bool checkData = false;
    bool version = false;
    // The window: its size in screen units (--size WxH), full screen, and a PNG of the frame
    // drawn when the run ends (--screenshot; the run then ends after 2 s unless told otherwise).
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;  // --size was given, even if it names the default size
    bool fullscreen = false;
    std::string screenshot;

    static constexpr int FirstLevel = 1;
    static constexpr int LastLevel = 20;
    static constexpr int MinWidth = 640, MinHeight = 360;
    static constexpr int MaxWidth = 7680, MaxHeight = 4320;
};

// Either options to run with, or the exit code and message of a refused or finished parse
// (--help prints its text and exits 0).
struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string message;
};

ParsedOptions ParseAppOptions(int argc, const char* const* argv);
