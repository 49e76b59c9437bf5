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
    bool checkData = false;
    bool version = false;

    static constexpr int FirstLevel = 1;
    static constexpr int LastLevel = 20;
};

// Either options to run with, or the exit code and message of a refused or finished parse
// (--help prints its text and exits 0).
struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string message;
};

ParsedOptions ParseAppOptions(int argc, const char* const* argv);
