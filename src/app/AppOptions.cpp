/*
 * Turns the command line into a ParsedOptions with the CLI11 library, which checks each value as
 * it parses. The window size and the goal list are first collected as text, checked by the helpers
 * here, and converted only once the whole parse has succeeded. A parse that ends early, for --help
 * or a bad value, comes back as an exit code and a message; printing is left to the caller.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>
#include <string_view>

#include "app/autoplay/GoalList.h"

namespace {

// "1280x720" into its two numbers, or nothing if it is not two whole numbers around an x.
bool ReadSize(std::string_view text, int& width, int& height)
{
    // Only the first x separates. In 1280x720x2 the height text is "720x2", which the number check
    // then refuses.
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view digits, int& value) {
        // Six digits at most keep the value within an int. A minus sign still gets through, so
        // negative sizes are left to CheckSize's minimum.
        if (digits.empty() || digits.size() > 6) return false;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first non-digit, so "72a" would read as 72 without the
        // test that it reached the end.
        return error == std::errc() && end == digits.data() + digits.size();
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

// Follows CLI11's convention for checks: an empty string accepts the value, anything else is the
// error text. The limits themselves are allowed, so 640x360 passes and 639x360 does not.
std::string CheckSize(const std::string& text)
{
    int width = 0, height = 0;
    if (!ReadSize(text, width, height)) return "'" + text + "' is not WIDTHxHEIGHT, such as 1280x720";
    if (width < AppOptions::MinWidth || height < AppOptions::MinHeight || width > AppOptions::MaxWidth
        || height > AppOptions::MaxHeight)
        return "'" + text + "' is outside " + std::to_string(AppOptions::MinWidth) + "x"
            + std::to_string(AppOptions::MinHeight) + " to " + std::to_string(AppOptions::MaxWidth) + "x"
            + std::to_string(AppOptions::MaxHeight);
    return {};
}

// A goal list is refused before the run starts, as the data check refuses a level's list.
std::string CheckGoals(const std::string& text)
{
    // Split by the same function that fills autoplayGoals after the parse, so the list checked is
    // the list the bot gets.
    const std::vector<std::string> lines = SplitGoalLine(text);
    if (lines.empty()) return "the goal list is empty";
    return ReadGoalList(lines).error;
}

}  // namespace

ParsedOptions ParseAppOptions(int argc, const char* const* argv)
{
    AppOptions options;
    // The options below are bound to variables by reference and filled in during app.parse, so
    // those variables hold only their defaults until then.
    CLI::App app {"Hartwood: a first-person medieval action game", "hartwood"};
    app.add_flag("--headless", options.headless, "No window or sound; fixed frame time of 1/60 s");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::Range(1L, 1000000000L));
    app.add_option("--seconds", options.seconds,
           "Stop after S seconds of unscaled time (frames x 1/60 s when headless)")
        ->check(CLI::Range(0.001, 1.0e7));
    app.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    app.add_option(
           "--data-dir", options.dataDir, "Folder for saves and settings (default: the user's data folder)")
        ->check([](const std::string& value) {
            return value.empty() ? std::string("must not be empty") : std::string();
        });
    app.add_option("--level", options.level, "Start the gameplay scene at level N (locks are not checked)")
        ->check(CLI::Range(AppOptions::FirstLevel, AppOptions::LastLevel));
    // The bot plays missions, each from its level's goal list; the menu has none.
    app.add_flag("--autoplay", options.autoplay,
           "A bot plays the mission of --level through the player's controls (needs --level)")
        ->needs(app.get_option("--level"));
    std::string goals;
    app.add_option("--autoplay-goals", goals,
           "The bot's goals, apart by semicolons (\"kill Prisoner 3; zone\"), instead of the level's "
           "own list (needs --autoplay)")
        ->needs(app.get_option("--autoplay"))
        ->check(CheckGoals);
    std::string size;
    app.add_option("--size", size, "Window size WxH in screen units (640x360 to 7680x4320; default 1280x720)")
        ->check(CheckSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    auto* headless = app.get_option("--headless");
    app.add_option("--screenshot", options.screenshot,
           "Write a PNG of the frame to FILE and exit, after --seconds (default 2) or --frames")
        ->excludes(headless)
        ->check([](const std::string& value) {
            return value.empty() ? std::string("must not be empty") : std::string();
        });
    app.add_flag("--check-data", options.checkData, "Validate every asset and exit");
    app.add_flag("--version", options.version, "Print the version and exit");

    ParsedOptions parsed;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        // app.exit writes help to the first stream with code 0 and errors to the second with a
        // non-zero code, so the code tells which text to keep.
        parsed.exitCode = app.exit(error, out, err);
        parsed.message = parsed.exitCode == 0 ? out.str() : err.str();
        return parsed;
    }
    // Reads the text a second time, because the check had nowhere to store its numbers. Without
    // --size the default width and height stay.
    options.sizeGiven = !size.empty() && ReadSize(size, options.width, options.height);
    options.autoplayGoals = SplitGoalLine(goals);
    parsed.options = options;
    return parsed;
}
